#include "framework/resources/ResModule.h"

#include <gtest/gtest.h>

#include "engine/assets/Material.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Resources.h"
#include "framework/resources/FakeBundleLoader.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Calls = std::vector<std::string>;
using Engine::Material;

class ResModuleTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Fake->assets["view:Glow"] = m_Glow;
    }

    std::shared_ptr<FakeBundleLoader> m_Fake = std::make_shared<FakeBundleLoader>();
    std::shared_ptr<Material> m_Glow = std::make_shared<Material>("Nimbo/Unlit");
    ResModule m_Module{m_Fake};
};

TEST_F(ResModuleTest, ARepeatedLookupIsServedFromTheCache) {
    EXPECT_EQ(m_Module.GetAsset<Material>("view", "Glow"), m_Glow);
    EXPECT_EQ(m_Module.GetAsset<Material>("view", "Glow"), m_Glow);
    EXPECT_EQ(m_Fake->calls, Calls{"GetAsset view:Glow"});
    EXPECT_EQ(m_Module.GetAssetFromCache<Material>("view", "Glow"), m_Glow);
}

TEST_F(ResModuleTest, AnEmptySlotOrAnotherTypeIsAMiss) {
    EXPECT_FALSE(m_Module.GetAsset<Material>("view", "Card"));
    EXPECT_FALSE(m_Module.GetAsset<Material>("view", "Card"));
    EXPECT_FALSE(m_Module.GetAsset<Engine::Prefab>("view", "Glow"));
    EXPECT_EQ(m_Fake->calls, (Calls{"GetAsset view:Card", "GetAsset view:Card", "GetAsset view:Glow"}));
    // What the miss brought (nothing) replaced the cached material.
    EXPECT_FALSE(m_Module.GetAssetFromCache<Material>("view", "Glow"));
}

TEST_F(ResModuleTest, AnAsynchronousHitReportsOneAndCallsBackAtOnce) {
    m_Module.SetAssetToCache("view", "Glow", m_Glow);
    std::vector<std::string> order;
    m_Module.GetAssetAsync<Material>(
        "view", "Glow", [&](std::shared_ptr<Material> m) { order.push_back(m == m_Glow ? "asset" : "other"); },
        [&](float p) { order.push_back("progress " + std::to_string(p)); });
    EXPECT_EQ(order, (std::vector<std::string>{"progress 1.000000", "asset"}));
    EXPECT_TRUE(m_Fake->calls.empty());
}

TEST_F(ResModuleTest, AnAsynchronousMissIsCachedOnArrival) {
    std::shared_ptr<Material> answered;
    std::vector<float> progress;
    m_Module.GetAssetAsync<Material>(
        "view", "Glow", [&](std::shared_ptr<Material> m) { answered = std::move(m); },
        [&](float p) { progress.push_back(p); });
    m_Fake->Progress("view:Glow", 0.5f);
    EXPECT_FALSE(answered);
    m_Fake->Finish("view:Glow");
    EXPECT_EQ(answered, m_Glow);
    EXPECT_EQ(progress, std::vector<float>{0.5f});
    EXPECT_EQ(m_Module.GetAssetFromCache<Material>("view", "Glow"), m_Glow);
}

TEST_F(ResModuleTest, UnloadingWithAllObjectsDropsTheBundlesAssets) {
    m_Module.GetAsset<Material>("view", "Glow");
    m_Module.Unload("view", false);
    EXPECT_EQ(m_Module.GetAssetFromCache<Material>("view", "Glow"), m_Glow);
    m_Module.Unload("view", true);
    EXPECT_FALSE(m_Module.GetAssetFromCache<Material>("view", "Glow"));
    EXPECT_EQ(m_Fake->calls, (Calls{"GetAsset view:Glow", "Unload view false", "Unload view true"}));
}

TEST_F(ResModuleTest, UnloadAllWithAllObjectsEmptiesTheCacheAndReleasesUnusedAssets) {
    m_Module.GetAsset<Material>("view", "Glow");
    m_Module.UnloadAll(false);
    EXPECT_EQ(m_Module.GetAssetFromCache<Material>("view", "Glow"), m_Glow);
    EXPECT_EQ(Engine::Resources::unloadUnusedAssetsRequests(), 0);
    m_Module.UnloadAll(true);
    EXPECT_FALSE(m_Module.GetAssetFromCache<Material>("view", "Glow"));
    EXPECT_EQ(Engine::Resources::unloadUnusedAssetsRequests(), 1);
}

TEST_F(ResModuleTest, AModuleThatIsGoneCallsNobodyBack) {
    auto module = std::make_unique<ResModule>(m_Fake);
    bool called = false;
    module->GetAssetAsync<Material>("view", "Glow", [&](std::shared_ptr<Material>) { called = true; });
    module.reset();
    m_Fake->Finish("view:Glow");
    EXPECT_FALSE(called);
}

TEST_F(ResModuleTest, WithoutALoaderNothingLoads) {
    ResModule empty{nullptr};
    EXPECT_FALSE(empty.GetAsset<Material>("view", "Glow"));
    EXPECT_FALSE(empty.LoadAssetBundle("view"));
}

}  // namespace
}  // namespace VadevFramework
