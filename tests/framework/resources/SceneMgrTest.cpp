#include "framework/resources/SceneMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/resources/ResManager.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SceneRoots.h"

namespace VadevFramework {
namespace {

using Engine::SceneManager;
using NimboTest::LogCapture;

// What a load reported: its progress values and its completion.
struct Load {
    std::vector<float> progress;
    std::optional<bool> ok;
    std::shared_ptr<Engine::SceneLoadOperation> operation;

    SceneMgr::LoadCallback Done() {
        return [this](const std::string&, const std::shared_ptr<Engine::SceneLoadOperation>& op, bool success) {
            operation = op;
            ok = success;
        };
    }
    SceneMgr::ProgressCallback Progress() {
        return [this](float p) { progress.push_back(p); };
    }
    // The values from `from` on.
    std::vector<float> From(size_t from) const { return {progress.begin() + static_cast<long>(from), progress.end()}; }
};

// 0.01, 0.02, ... up to `last` hundredths.
std::vector<float> Hundredths(int first, int last) {
    std::vector<float> values;
    for (int i = first; i <= last; ++i) values.push_back(static_cast<float>(i) / 100);
    return values;
}

std::vector<std::string> RootNames(const std::string& scene) {
    return NimboTest::RootNames(SceneManager::GetSceneByName(scene));
}

// The app package the build makes, with the shipped scene bundle "scenes/samplescene".
class SceneMgrTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetStreamingAssetsPath(NimboTest::PackageDir());
        ResManager::Instance();
        SceneManager::AddScene("Menu", [] { Engine::GameObject::Create("MenuRoot"); });
    }
    void TearDown() override {
        ResManager::Instance().UnloadAll(true);
        Engine::Application::SetStreamingAssetsPath(m_Streaming);
        EngineTest::TearDown();
    }

    static SceneMgr& scenes() { return SceneMgr::Instance(); }

    std::string m_Streaming = Engine::Application::streamingAssetsPath();
};

TEST_F(SceneMgrTest, LoadsAnAppSceneAtOnceAndLogsAMissingOne) {
    EXPECT_TRUE(scenes().LoadBuildInSceneSync("Menu"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(RootNames("Menu"), std::vector<std::string>{"MenuRoot"});

    LogCapture log;
    EXPECT_FALSE(scenes().LoadBuildInSceneSync("Nowhere", Engine::LoadSceneMode::Additive));
    auto errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "SceneManager LoadBuildInSceneSysn Failed! SceneName:Nowhere");
    EXPECT_NE(errors[1].find("Nowhere"), std::string::npos);
}

TEST_F(SceneMgrTest, AnAsynchronousLoadTakesAHundredFramesAndHoldsActivation) {
    Load load;
    scenes().LoadBuildInSceneAsync("Menu", load.Done());
    RunFrames(100);
    EXPECT_FALSE(load.ok);
    RunFrames(1);
    ASSERT_EQ(load.ok, true);
    ASSERT_TRUE(load.operation);
    EXPECT_FALSE(load.operation->isDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("Menu").IsValid());
    RunFrames(5);
    EXPECT_FALSE(SceneManager::GetSceneByName("Menu").IsValid());  // held until allowed

    load.operation->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_TRUE(load.operation->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(SceneMgrTest, ASlowLoadReportsRawProgressThenWaitsThenCountsToTheEnd) {
    SceneManager::AddScene("Slow", {}, 150);  // 0.9 after 150 frames
    LogCapture log;
    Load load;
    // No bundle holds "Slow": the bundle stage fails and the app scene loads.
    scenes().LoadABSceneAsync("Slow", load.Done(), load.Progress());
    RunFrames(300);
    ASSERT_EQ(load.ok, true);
    auto bundleEnd = std::find(load.progress.begin(), load.progress.end(), 1.0f);
    ASSERT_NE(bundleEnd, load.progress.end());
    std::vector<float> scene = load.From(static_cast<size_t>(bundleEnd - load.progress.begin()) + 1);
    ASSERT_EQ(scene.size(), 100u);
    for (int i = 0; i < 90; ++i) {
        EXPECT_LT(scene[i], 0.9f) << i;
        if (i) {
            EXPECT_GT(scene[i], scene[i - 1]) << i;
        }
    }
    EXPECT_EQ(std::vector<float>(scene.begin() + 90, scene.end()), Hundredths(91, 100));
}

TEST_F(SceneMgrTest, LoadsASceneFromItsBundleOverFrames) {
    Load load;
    scenes().LoadABSceneAsync("SampleScene", load.Done(), load.Progress());
    EXPECT_EQ(scenes().ABPath(), "AssetBundle/scenes/samplescene.assetbundle");
    for (int frame = 0; frame < 200 && !load.ok; ++frame) RunFrames(1);
    ASSERT_EQ(load.ok, true);
    // The bundle up to 1; then the scene, whose load starts within a frame:
    // the engine's progress (0.9 from the next frame on), then 0.91 to 1.
    ASSERT_GT(load.progress.size(), 100u);
    const size_t sceneStart = load.progress.size() - 100;
    EXPECT_EQ(load.progress[sceneStart - 1], 1.0f);
    std::vector<float> scene = load.From(sceneStart);
    EXPECT_EQ(scene[0], 0.0f);
    EXPECT_EQ(std::vector<float>(scene.begin() + 1, scene.begin() + 90), std::vector<float>(89, 0.9f));
    EXPECT_EQ(std::vector<float>(scene.begin() + 90, scene.end()), Hundredths(91, 100));

    load.operation->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "SampleScene");
    EXPECT_EQ(RootNames("SampleScene"), (std::vector<std::string>{"Floor", "Sky"}));
    EXPECT_TRUE(Engine::GameObject::Find("Sky")->transform()->Find("Sun"));
}

TEST_F(SceneMgrTest, ASceneLoadedAtOnceReportsAHundredthPerFrame) {
    scenes().PreLoadScene("SampleScene");
    RunFrames(5);
    Load load;
    scenes().LoadABSceneAsync("SampleScene", load.Done(), load.Progress());  // the bundle is at hand
    RunFrames(100);
    EXPECT_FALSE(load.ok);
    RunFrames(1);
    EXPECT_EQ(load.ok, true);
    ASSERT_GE(load.progress.size(), 100u);
    EXPECT_EQ(load.From(load.progress.size() - 100), Hundredths(1, 100));
}

TEST_F(SceneMgrTest, LoadsASceneFromItsLowerCaseBundleAtOnce) {
    EXPECT_TRUE(scenes().LoadABSceneFromSync("SampleScene", Engine::LoadSceneMode::Additive));
    EXPECT_EQ(scenes().ABPath(), "AssetBundle/scenes/samplescene.assetbundle");
    EXPECT_EQ(RootNames("SampleScene"), (std::vector<std::string>{"Floor", "Sky"}));
    EXPECT_EQ(SceneManager::sceneCount(), 2);

    LogCapture log;
    EXPECT_FALSE(scenes().LoadABSceneFromSync("Nowhere"));
    EXPECT_TRUE(log.Contains("SceneManager LoadABSceneFromSync Failed! SceneName:Nowhere"));
}

TEST_F(SceneMgrTest, AMissingSceneGetsTheFailurePathOnceAndNoProgress) {
    LogCapture log;
    Load load;
    scenes().LoadABSceneAsync("Nowhere", load.Done(), load.Progress());
    RunFrames(10);
    EXPECT_EQ(load.ok, false);
    EXPECT_FALSE(load.operation);
    EXPECT_TRUE(log.Contains("SceneManager LoadSceneAsync Failed! SceneName:Nowhere"));
    ASSERT_FALSE(load.progress.empty());  // the bundle stage only
    EXPECT_EQ(load.progress.back(), 1.0f);
    EXPECT_EQ(std::count(load.progress.begin(), load.progress.end(), 1.0f), 1);

    Load buildIn;
    scenes().LoadBuildInSceneAsync("Nowhere", buildIn.Done());
    RunFrames(10);
    EXPECT_EQ(buildIn.ok, false);
}

TEST_F(SceneMgrTest, APreloadedBundleKeepsItsSceneLoadableUntilItIsUnloaded) {
    scenes().PreLoadScene("SampleScene");
    RunFrames(5);
    EXPECT_TRUE(SceneManager::LoadScene("SampleScene", Engine::LoadSceneMode::Additive));
    scenes().UnloadSceneAssetBundle("SampleScene");
    EXPECT_FALSE(SceneManager::LoadScene("SampleScene", Engine::LoadSceneMode::Additive));
    EXPECT_TRUE(SceneManager::GetSceneByName("SampleScene").isLoaded());  // what is open stays
}

}  // namespace
}  // namespace VadevFramework
