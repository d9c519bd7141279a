#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SceneRoots.h"

namespace Engine {
namespace {

using NimboTest::LogCapture;
using NimboTest::RootNames;

// Lists scenes "Menu" (objects MenuRoot with child MenuItem) and "Overlay" (OverlayRoot).
class SceneManagerTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(SceneManager::AddScene("Menu", [] {
            GameObject* root = GameObject::Create("MenuRoot");
            GameObject::Create("MenuItem")->transform()->SetParent(root->transform());
        }));
        ASSERT_TRUE(SceneManager::AddScene("Overlay", [] { GameObject::Create("OverlayRoot"); }));
    }

    static Scene Load(const std::string& name, LoadSceneMode mode) {
        auto scene = SceneManager::LoadScene(name, mode);
        EXPECT_TRUE(scene.ok()) << scene.error();
        return scene ? scene.value() : Scene();
    }
};

TEST_F(SceneManagerTest, ProgramStartsInTheStartScene) {
    GameObject::Create("AppManager");
    const Scene start = SceneManager::GetActiveScene();
    EXPECT_EQ(start.name(), "Main");
    EXPECT_TRUE(start.isLoaded());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(RootNames(start), std::vector<std::string>{"AppManager"});
}

TEST_F(SceneManagerTest, SingleLoadReplacesTheOpenScenesButKeepsSurvivors) {
    const Scene start = SceneManager::GetActiveScene();
    Ref<GameObject> plain(GameObject::Create("Plain"));
    Ref<GameObject> kept(GameObject::Create("AppManager"));
    Ref<GameObject> keptChild(GameObject::Create("Child"));
    keptChild->transform()->SetParent(kept->transform());
    Object::DontDestroyOnLoad(kept.Get());
    Load("Overlay", LoadSceneMode::Additive);

    const Scene menu = Load("Menu", LoadSceneMode::Single);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(keptChild);
    EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
    EXPECT_FALSE(start.isLoaded());
    EXPECT_TRUE(start.GetRootGameObjects().empty());
    EXPECT_EQ(start.name(), "Main");  // a closed scene's handle stays readable
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    GameObject::Create("Later");  // new objects go to the active scene
    EXPECT_EQ(RootNames(menu), (std::vector<std::string>{"MenuRoot", "Later"}));
}

TEST_F(SceneManagerTest, AdditiveLoadOpensBesideTheActiveScene) {
    const Scene start = SceneManager::GetActiveScene();
    GameObject::Create("Home");
    const Scene overlay = Load("Overlay", LoadSceneMode::Additive);
    GameObject::Create("StillHome");
    EXPECT_EQ(SceneManager::GetActiveScene(), start);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1), overlay);
    EXPECT_EQ(SceneManager::GetSceneByName("Overlay"), overlay);
    EXPECT_EQ(RootNames(start), (std::vector<std::string>{"Home", "StillHome"}));
    EXPECT_EQ(RootNames(overlay), std::vector<std::string>{"OverlayRoot"});

    ASSERT_TRUE(SceneManager::SetActiveScene(overlay));
    GameObject::Create("OnTop");
    EXPECT_EQ(RootNames(overlay), (std::vector<std::string>{"OverlayRoot", "OnTop"}));
}

TEST_F(SceneManagerTest, ObjectKeepsItsSceneWhenDetached) {
    const Scene start = SceneManager::GetActiveScene();
    GameObject* home = GameObject::Create("Home");
    GameObject* card = GameObject::Create("Card");
    card->transform()->SetParent(home->transform());
    const Scene overlay = Load("Overlay", LoadSceneMode::Additive);
    ASSERT_TRUE(SceneManager::SetActiveScene(overlay));

    card->transform()->SetParent(nullptr);
    EXPECT_EQ(RootNames(start), (std::vector<std::string>{"Home", "Card"}));
    EXPECT_EQ(RootNames(overlay), std::vector<std::string>{"OverlayRoot"});
}

TEST_F(SceneManagerTest, SceneThatIsNotListedFails) {
    LogCapture log;
    GameObject::Create("Home");
    auto scene = SceneManager::LoadScene("Nowhere");
    ASSERT_FALSE(scene.ok());
    EXPECT_EQ(scene.error(), "scene \"Nowhere\" is not in the list of loadable scenes");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error),
              std::vector<std::string>{
                  "SceneManager.LoadSceneAsync: scene \"Nowhere\" is not in the list of loadable scenes"});
    EXPECT_NE(GameObject::Find("Home"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    EXPECT_TRUE(SceneManager::RemoveScene("Menu"));
    EXPECT_FALSE(SceneManager::RemoveScene("Menu"));
    EXPECT_FALSE(SceneManager::LoadScene("Menu").ok());
}

TEST_F(SceneManagerTest, BadListEntriesAndHandlesAreRefused) {
    LogCapture log;
    EXPECT_FALSE(SceneManager::AddScene("", {}));
    EXPECT_FALSE(SceneManager::AddScene("Slow", {}, -1));
    EXPECT_FALSE(SceneManager::AddScene("Menu", {}));
    const Scene start = SceneManager::GetActiveScene();
    Load("Menu", LoadSceneMode::Single);
    EXPECT_FALSE(SceneManager::SetActiveScene(start));
    EXPECT_FALSE(SceneManager::SetActiveScene(Scene()));
    EXPECT_FALSE(SceneManager::GetSceneAt(1).IsValid());
    EXPECT_FALSE(SceneManager::GetSceneByName("Main").IsValid());
    EXPECT_EQ(log.Texts(LogType::Error),
              (std::vector<std::string>{
                  "SceneManager.AddScene: a scene needs a name and a frame count of 0 or more",
                  "SceneManager.AddScene: a scene needs a name and a frame count of 0 or more",
                  "SceneManager.AddScene: scene \"Menu\" is already in the list",
                  "SceneManager.SetActiveScene: the scene \"Main\" is not open",
                  "SceneManager.SetActiveScene: the scene \"\" is not open",
                  "SceneManager.GetSceneAt: no open scene at index 1",
              }));
}

TEST_F(SceneManagerTest, FailingContentIsLoggedAndTheSceneStaysOpen) {
    ASSERT_TRUE(SceneManager::AddScene("Broken", [] {
        GameObject::Create("Made");
        throw std::runtime_error("no template");
    }));
    LogCapture log;
    const Scene broken = Load("Broken", LoadSceneMode::Single);
    EXPECT_EQ(log.Texts(LogType::Error),
              std::vector<std::string>{"SceneManager: the content of scene \"Broken\" failed: no template"});
    EXPECT_TRUE(broken.isLoaded());
    EXPECT_EQ(RootNames(broken), std::vector<std::string>{"Made"});
}

TEST_F(SceneManagerTest, AsynchronousLoadHoldsAtNineTenthsUntilAllowed) {
    ASSERT_TRUE(SceneManager::AddScene(
        "Slow", [] { GameObject::Create("SlowRoot"); }, 3));
    GameObject::Create("Home");
    auto operation = SceneManager::LoadSceneAsync("Slow");
    ASSERT_NE(operation, nullptr);
    operation->SetAllowSceneActivation(false);
    EXPECT_EQ(operation->progress(), 0);

    std::vector<float> progress;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        progress.push_back(operation->progress());
    }
    EXPECT_THAT(progress, testing::Pointwise(testing::FloatEq(), std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(GameObject::Find("SlowRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Home"), nullptr);

    operation->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->progress(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Slow");
    EXPECT_EQ(RootNames(SceneManager::GetActiveScene()), std::vector<std::string>{"SlowRoot"});
    EXPECT_EQ(GameObject::Find("Home"), nullptr);
}

// Waits for a load and notes the frame on which it resumed.
class LoadWaiter : public MonoBehaviour {
public:
    std::shared_ptr<SceneLoadOperation> operation;
    int resumedAt = -1;

protected:
    void Start() override { StartCoroutine(Wait()); }

private:
    Routine Wait() {
        co_yield std::shared_ptr<AsyncOperation>(operation);
        resumedAt = Time::frameCount();
    }
};

TEST_F(SceneManagerTest, RoutineWaitingForALoadResumesWhenItIsDone) {
    GameObject* host = GameObject::Create("Loader");
    Object::DontDestroyOnLoad(host);
    auto* waiter = host->AddComponent<LoadWaiter>();
    waiter->operation = SceneManager::LoadSceneAsync("Menu");
    RunFrames(3);
    EXPECT_TRUE(waiter->operation->isDone());
    EXPECT_EQ(waiter->resumedAt, 1);  // loads of zero frames open on the first frame
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(SceneManagerTest, LoadsFinishInTheOrderTheyStarted) {
    auto first = SceneManager::LoadSceneAsync("Menu");
    auto second = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    first->SetAllowSceneActivation(false);
    RunFrames(3);
    EXPECT_EQ(first->progress(), 0.9f);
    EXPECT_EQ(second->progress(), 0);  // waits behind the held load
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    first->SetAllowSceneActivation(true);
    RunFrames(1);  // the second follows the first at once
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "Menu");
    EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "Overlay");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

}  // namespace
}  // namespace Engine
