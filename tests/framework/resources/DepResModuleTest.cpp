#include "framework/resources/DepResModule.h"

#include <gtest/gtest.h>

#include "engine/assets/Material.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using NimboTest::JsonAsset;

class DepResModuleTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NimboTest::WriteManifest(m_Folder.File("AssetBundle"), {{"view.assetbundle", {"shared.assetbundle"}},
                                                                {"shared.assetbundle", nlohmann::json::array()}});
        NimboTest::WriteBundle(m_Folder.File("view.assetbundle"), {JsonAsset("Glow", "Material", {{"shader", "V"}})});
        NimboTest::WriteBundle(m_Folder.File("shared.assetbundle"), {});
    }

    static std::vector<std::string> OpenBundles() {
        std::vector<std::string> names;
        for (const auto& bundle : Engine::AssetBundle::GetAllLoadedAssetBundles()) names.push_back(bundle->name());
        return names;
    }

    NimboTest::TempFolder m_Folder;
};

TEST_F(DepResModuleTest, ReadsTheManifestAndClosesItsBundle) {
    DepResModule module(m_Folder.File("AssetBundle"));
    EXPECT_TRUE(OpenBundles().empty());
    auto glow = module.GetAsset<Engine::Material>(m_Folder.File("view.assetbundle"), "Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(OpenBundles(), (std::vector<std::string>{"shared.assetbundle", "view.assetbundle"}));
    EXPECT_EQ(module.GetAsset<Engine::Material>(m_Folder.File("view.assetbundle"), "Glow"), glow);
}

TEST_F(DepResModuleTest, AnAsynchronousManifestReadCallsBackOnceItEnded) {
    for (const char* manifest : {"AssetBundle", "missing"}) {
        DepResModule module;
        int called = 0;
        NimboTest::LogCapture log;
        module.LoadManifestAssetBundleAsync(m_Folder.File(manifest), [&] { ++called; }, {});
        EXPECT_EQ(called, 0);
        RunFrames(4);
        EXPECT_EQ(called, 1) << manifest;
        EXPECT_TRUE(OpenBundles().empty()) << manifest;
    }
}

TEST_F(DepResModuleTest, AsynchronousAssetsBringTheirDependencies) {
    DepResModule module;
    module.LoadManifestAssetBundleAsync(m_Folder.File("AssetBundle"), {}, {});
    RunFrames(4);
    std::shared_ptr<Engine::Material> glow;
    module.GetAssetAsync<Engine::Material>(m_Folder.File("view.assetbundle"), "Glow",
                                           [&](std::shared_ptr<Engine::Material> m) { glow = std::move(m); });
    RunFrames(8);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->shader(), "V");
    EXPECT_EQ(OpenBundles(), (std::vector<std::string>{"shared.assetbundle", "view.assetbundle"}));
}

}  // namespace
}  // namespace VadevFramework
