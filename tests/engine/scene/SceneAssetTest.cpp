#include "engine/scene/SceneAsset.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SceneRoots.h"

namespace Engine {
namespace {

using NimboTest::JsonAsset;
using NimboTest::RootNames;

const nlohmann::json kTwoRoots = {{"roots",
                                   {{{"name", "Floor"}, {"transform", {{"localPosition", {0, -1, 0}}}}},
                                    {{"name", "Sky"}, {"children", {{{"name", "Sun"}}}}}}}};

class SceneAssetTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Path = m_Folder.File("lobby.assetbundle");
        NimboTest::WriteBundle(m_Path, {JsonAsset("Lobby", SceneAsset::kAssetType, kTwoRoots),
                                        JsonAsset("Card", "Prefab", {{"name", "Card"}})});
    }

    NimboTest::TempFolder m_Folder;
    std::string m_Path;
};

TEST_F(SceneAssetTest, BuildsOneCopyOfEveryRootNamedAsItsTemplate) {
    auto scene = SceneAsset::FromJson(kTwoRoots, "Lobby");
    ASSERT_TRUE(scene) << scene.error();
    EXPECT_EQ(scene.value()->name(), "Lobby");
    scene.value()->Build();
    GameObject* floor = GameObject::Find("Floor");
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->transform()->parent(), nullptr);
    EXPECT_EQ(floor->transform()->localPosition(), glm::vec3(0, -1, 0));
    ASSERT_TRUE(GameObject::Find("Sky"));
    EXPECT_TRUE(GameObject::Find("Sky")->transform()->Find("Sun"));
}

TEST_F(SceneAssetTest, RefusesMalformedScenesWithTheReason) {
    struct Case {
        nlohmann::json json;
        const char* reason;
    };
    const Case cases[] = {
        {nlohmann::json::array(), "not a JSON object"},
        {{{"roots", {}}, {"lights", 1}}, "unknown key \"lights\""},
        {{{"roots", "Floor"}}, "is not a list"},
        {{{"roots", {{{"transform", nlohmann::json::object()}}}}}, "root 0 of scene \"S\" has no \"name\""},
        {{{"roots", {{{"name", "A"}}, {{"name", "B"}, {"colour", 1}}}}}, "root 1 of scene \"S\": unknown key"},
    };
    for (const Case& c : cases) {
        auto scene = SceneAsset::FromJson(c.json, "S");
        ASSERT_FALSE(scene) << c.json.dump();
        EXPECT_NE(scene.error().find(c.reason), std::string::npos) << scene.error();
    }
    auto empty = SceneAsset::FromJson(nlohmann::json::object(), "Empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty.value()->roots().empty());
}

TEST_F(SceneAssetTest, AnOpenBundleListsItsScenesUntilItIsUnloaded) {
    auto bundle = AssetBundle::LoadFromFile(m_Path);
    ASSERT_TRUE(bundle);
    auto scene = SceneManager::LoadScene("Lobby", LoadSceneMode::Additive);
    ASSERT_TRUE(scene) << scene.error();
    EXPECT_EQ(RootNames(scene.value()), (std::vector<std::string>{"Floor", "Sky"}));
    EXPECT_FALSE(SceneManager::LoadScene("Card"));  // a template is not a scene

    bundle->Unload(false);
    EXPECT_FALSE(SceneManager::LoadScene("Lobby"));
    EXPECT_TRUE(scene.value().isLoaded());  // what is open stays open
    ASSERT_TRUE(AssetBundle::LoadFromFile(m_Path));
    EXPECT_TRUE(SceneManager::LoadScene("Lobby"));
}

TEST_F(SceneAssetTest, AListedNameStaysWithItsOwner) {
    ASSERT_TRUE(SceneManager::AddScene("Lobby", [] { GameObject::Create("AppLobby"); }));
    std::shared_ptr<AssetBundle> bundle;
    {
        NimboTest::LogCapture log;
        bundle = AssetBundle::LoadFromFile(m_Path);
        EXPECT_TRUE(log.Contains("scene \"Lobby\" is already in the list"));
    }
    ASSERT_TRUE(bundle);
    bundle->Unload(true);
    auto scene = SceneManager::LoadScene("Lobby");
    ASSERT_TRUE(scene) << scene.error();
    EXPECT_EQ(RootNames(scene.value()), std::vector<std::string>{"AppLobby"});
}

}  // namespace
}  // namespace Engine
