#include "shell/app/AppManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/EngineEventID.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/app/Program.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using Engine::FrameLoop;
using VadevFramework::EngineEventID;

// Records every engine event as "<member name>" or "<member name>(<param>)",
// together with the unload requests made so far when it arrived.
class EngineEventRecorder {
public:
    EngineEventRecorder() : m_Helper(VadevFramework::EventSystemManager::Instance()) {
        for (EngineEventID id : {EngineEventID::ON_UPDATE, EngineEventID::ON_FIXEDUPDATE, EngineEventID::ON_LATEUPDATE,
                                 EngineEventID::ON_APPLICATION_PAUSE, EngineEventID::ON_APPLICATION_FOCUS,
                                 EngineEventID::ON_APPLICATION_QUIT})
            m_Helper.Register(id, VadevFramework::OnEvent::Bind<&EngineEventRecorder::OnEvent>(this));
    }
    ~EngineEventRecorder() { m_Helper.UnRegisterAll(); }

    std::vector<std::string> events;
    std::vector<int> unloadsSeen;
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

private:
    void OnEvent(int key, const Engine::ObjectArray& param) {
        std::string text = Engine::EnumToString(static_cast<EngineEventID>(key));
        if (!param.empty()) text += "(" + param.front().ToString() + ")";
        events.push_back(text);
        unloadsSeen.push_back(Engine::Resources::unloadUnusedAssetsRequests());
    }
    VadevFramework::EventRegisterHelper m_Helper;
};

// Main runs the whole start-up and the entry: what they leave in the
// shell's globals (the gateways, the home key listener, the home's views) is
// forgotten after each test.
class AppManagerTest : public NimboTest::EngineTest {
protected:
    void TearDown() override {
        NimboTest::ResetAndroidGateways();
        VadevFramework::UIManager::Instance().ResetDic();
        VadevFramework::UIManager::Instance().ResetStack();
        NimboTest::EngineTest::TearDown();
    }
};

TEST_F(AppManagerTest, MainCreatesOnePersistentHost) {
    NimboTest::LogCapture log;
    Program::Main();
    // The table worker started by the entry logs on its own thread, so only the first lines are fixed.
    const std::vector<std::string> lines = log.Texts(Engine::LogType::Log);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Program Main");
    EXPECT_EQ(lines[1], "AppEntry.Initialize: SDKMgr.Init");
    EXPECT_EQ(lines[2], "Init[SDKMgr]");
    auto hosts = Engine::Object::FindObjectsOfType<AppManager>();
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(hosts.front()->gameObject()->name(), "AppManager");
    EXPECT_TRUE(hosts.front()->gameObject()->survivesSceneLoad());
}

TEST_F(AppManagerTest, PumpsFrameEventsOnlyOnceTheFirstFrameRuns) {
    EngineEventRecorder recorder;
    Program::Main();
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_NE(Engine::Application::targetFrameRate(), 60);
    FrameLoop::RunFrame(0.05f);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"ON_FIXEDUPDATE", "ON_FIXEDUPDATE", "ON_UPDATE", "ON_LATEUPDATE"}));
    for (int i = 0; i < 119; ++i) FrameLoop::RunFrame(1.0f / 60);
    EXPECT_EQ(recorder.Count("ON_UPDATE"), 120);
    EXPECT_EQ(recorder.Count("ON_LATEUPDATE"), 120);
}

TEST_F(AppManagerTest, PauseReleasesAssetsAfterItsNoticeAndResumeDoesNot) {
    EngineEventRecorder recorder;
    Program::Main();
    FrameLoop::SendApplicationPause(true);
    FrameLoop::SendApplicationPause(false);
    FrameLoop::SendApplicationFocus(false);
    FrameLoop::SendApplicationQuit();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"ON_APPLICATION_PAUSE(True)", "ON_APPLICATION_PAUSE(False)",
                                                         "ON_APPLICATION_FOCUS(False)", "ON_APPLICATION_QUIT"}));
    EXPECT_EQ(recorder.unloadsSeen, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(Engine::Resources::unloadUnusedAssetsRequests(), 1);
}

}  // namespace
}  // namespace Nimbo
