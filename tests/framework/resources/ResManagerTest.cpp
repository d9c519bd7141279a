#include "framework/resources/ResManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Material.h"
#include "engine/core/Application.h"
#include "framework/files/EngineDir.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Engine::Application;

// The manager reads the manifest of the package the build made when it is
// first used, so every test makes sure that happens with the package set.
class ResManagerTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetStreamingAssetsPath(NimboTest::PackageDir());
        ResManager::Instance();
    }
    void TearDown() override {
        ResManager::Instance().UnloadAll(true);
        Application::SetStreamingAssetsPath(m_Streaming);
        Application::SetPersistentDataPath(m_Data);
        EngineTest::TearDown();
    }

    static std::vector<std::string> OpenBundles() {
        std::vector<std::string> names;
        for (const auto& bundle : Engine::AssetBundle::GetAllLoadedAssetBundles()) names.push_back(bundle->name());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_Streaming = Application::streamingAssetsPath();
    std::string m_Data = Application::persistentDataPath();
};

TEST_F(ResManagerTest, CombinesRelativePathsUnderTheLocationsRoot) {
    Application::SetStreamingAssetsPath("/pkg");
    Application::SetPersistentDataPath("/data");
    struct Case {
        AssetLocation dir;
        bool sync;
        const char* path;
    };
    const Case cases[] = {
        {AssetLocation::StreamingAssets, true, "/pkg/AssetBundle/x.assetbundle"},
        {AssetLocation::StreamingAssets, false, "/pkg/AssetBundle/x.assetbundle"},
        {AssetLocation::PersistentDataPath, true, "file:///data/AssetBundle/x.assetbundle"},
        {AssetLocation::PersistentDataPath, false, "file:///data/AssetBundle/x.assetbundle"},
        {static_cast<AssetLocation>(7), true, "/pkg/AssetBundle/x.assetbundle"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResManager::CombineRelativePath("AssetBundle/x.assetbundle", c.dir, c.sync), c.path)
            << Engine::EnumToString(c.dir) << " " << c.sync;
}

TEST_F(ResManagerTest, LoadsAShippedBundleWithWhatItNeeds) {
    EXPECT_TRUE(OpenBundles().empty());  // the manifest bundle was closed after it was read
    ASSERT_TRUE(ResManager::Instance().LoadAssetBundleRelative("AssetBundle/sample.assetbundle"));
    EXPECT_EQ(OpenBundles(), (std::vector<std::string>{"sample.assetbundle", "samplecommon.assetbundle"}));
    auto backdrop =
        ResManager::Instance().GetAssetRelative<Engine::Material>("AssetBundle/samplecommon.assetbundle", "Backdrop");
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->GetColor("_Color"), glm::vec4(0, 0, 0, 0.6f));
}

TEST_F(ResManagerTest, AnAsynchronousAssetReportsDependenciesBundleAndAsset) {
    std::vector<float> progress;
    std::shared_ptr<Engine::Material> highlight;
    ResManager::Instance().GetAssetAsyncRelative<Engine::Material>(
        "AssetBundle/sample.assetbundle", "Highlight",
        [&](std::shared_ptr<Engine::Material> m) { highlight = std::move(m); },
        [&](float p) { progress.push_back(p); });
    RunFrames(12);
    ASSERT_TRUE(highlight);
    EXPECT_FLOAT_EQ(highlight->GetFloat("_Alpha"), 0.75f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    for (float stage : {0.5f, 0.75f, 1.0f})
        EXPECT_NE(std::find(progress.begin(), progress.end(), stage), progress.end()) << stage;
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(ResManagerTest, UnloadingABundleKeepsItsCachedAssetsUnlessAllObjectsGo) {
    auto& manager = ResManager::Instance();
    const std::string path =
        ResManager::CombineRelativePath("AssetBundle/sample.assetbundle", AssetLocation::StreamingAssets, true);
    auto first = manager.GetAsset<Engine::Material>(path, "Highlight");
    manager.Unload(path, false);
    EXPECT_EQ(OpenBundles(), std::vector<std::string>{"samplecommon.assetbundle"});
    EXPECT_EQ(manager.GetAsset<Engine::Material>(path, "Highlight"), first);
    EXPECT_EQ(OpenBundles(), std::vector<std::string>{"samplecommon.assetbundle"});
    manager.Unload(path, true);
    auto reloaded = manager.GetAsset<Engine::Material>(path, "Highlight");
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, first);
}

}  // namespace
}  // namespace VadevFramework
