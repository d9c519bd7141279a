/*
 * Delivers the 3DoF and three-finger messages and checks what they lead to: Android events, the
 * state of ThreeDofManager and SwitchModeLogic, analytics records and calls back over the Java
 * bridge. TakeManagerCalls reads the bridge calls as a stream, returning those made since it was
 * last called. Tests therefore call it once before the step they measure, to drop what the
 * preparation caused.
 */
#include "shell/message/ThreeDofMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "platform/java/JavaCallRecord.h"
#include "shell/android/AndroidShellFixture.h"
#include "support/LogCapture.h"
#include "ui/input/SwitchModeLogic.h"
#include "ui/settings/HVScreenManager.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using Record = Platform::UsageAnalyticsSdkRecorder::Record;
using VadevFramework::SwitchModeLogic;
using VadevFramework::ThreeDofManager;

class ThreeDofMessagesTest : public NimboTest::AndroidShellTest {
protected:
    // The bridge calls on the message manager since the last call, as "method(args)".
    std::vector<std::string> TakeManagerCalls() {
        // The recorded list keeps growing during a test, so m_CallsSeen marks where the next read
        // starts. It also moves past calls of other methods, which are left out of the result.
        // Arguments are dumped as a JSON array: change3Dof with true reads change3Dof([true]).
        std::vector<std::string> calls;
        std::vector<Platform::JavaCallRecord> all = m_Side.Calls();
        for (size_t i = m_CallsSeen; i < all.size(); ++i)
            if (all[i].member == "change3Dof" || all[i].member == "setOrientation")
                calls.push_back(all[i].member + "(" + all[i].args.dump() + ")");
        m_CallsSeen = all.size();
        return calls;
    }
    size_t m_CallsSeen = 0;
};

TEST_F(ThreeDofMessagesTest, TheResetAndThreeFingerMessagesBecomeTheirAndroidEvents) {
    NimboTest::AndroidEventRecorder recorder;
    // The three finger types share one event and differ in its argument: left is 0, right is 1,
    // down is 2.
    for (const char* type : {"THREEDOFRAY_RESET", "THREEFINGER_LEFT", "THREEFINGER_RIGHT", "THREEFINGER_Down"})
        Deliver(std::string(R"({"type":")") + type + R"("})");
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"ThreeDofReset", "ThreeFingers(0)", "ThreeFingers(1)", "ThreeFingers(2)"}));
}

TEST_F(ThreeDofMessagesTest, TheFirstSwitchShowsThePromptAndOnceCompletedTheNextOneApplies) {
    ThreeDofManager& manager = ThreeDofManager::Instance();
    TakeManagerCalls();
    m_Analytics->Clear();
    // The message asks for on, yet 3DoF stays off and the phone is sent false: until the prompt is
    // completed, a switch does no more than show it.
    Deliver(R"({"type":"3DOF_CHANGE_EVENT","data":{"open":true}})");
    EXPECT_TRUE(manager.isShow);
    EXPECT_FALSE(manager.IsThreeDofEnable());
    EXPECT_EQ(TakeManagerCalls(), std::vector<std::string>{"change3Dof([false])"}) << "the prompt tells the phone";
    EXPECT_EQ(m_Analytics->Records(), (std::vector<Record>{{"event", {"Touch_Pad", "3Dof_Open"}, {}}}));

    // Switched on again while the prompt shows: it closes and the phone is told 3DoF is off.
    Deliver(R"({"type":"3DOF_CHANGE_EVENT","data":{"open":true}})");
    EXPECT_EQ(TakeManagerCalls(), std::vector<std::string>{"change3Dof([false])"});

    // Completing the prompt stores the running app's version as a number, and the next switch then
    // goes through.
    manager.FinishThreeDofPromptInfo();
    EXPECT_EQ(manager.AppVersion(), ThreeDofManager::AppVersionNumber(Engine::Application::version()));
    // Created this late so that its list holds the events of the last switch alone.
    NimboTest::AndroidEventRecorder recorder;
    Deliver(R"({"type":"3DOF_CHANGE_EVENT","data":{"open":true}})");
    EXPECT_TRUE(manager.IsThreeDofEnable());
    EXPECT_FALSE(manager.IsSpaceRayEnable());
    EXPECT_EQ(SwitchModeLogic::Instance().CurrentMode(), SwitchModeLogic::EMode::Free);
    EXPECT_EQ(TakeManagerCalls(), std::vector<std::string>{"change3Dof([true])"});
    EXPECT_EQ(recorder.events, std::vector<std::string>{"Change3Dof"});
}

TEST_F(ThreeDofMessagesTest, TurningOffWithTheRayOnPutsTheSavedOrientationBack) {
    ThreeDofManager& manager = ThreeDofManager::Instance();
    // The same text has to come back in the setOrientation call below.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.orientation = "LANDSPACE"; });
    EXPECT_TRUE(VadevFramework::HVScreenManager::Instance().IsHorScreenEnable());  // the setting, read before
    manager.FinishThreeDofPromptInfo();
    // The space ray is on here with both the ray and 3DoF switched on; in the test before, 3DoF is
    // on and the space ray is not.
    manager.SetIsThreeDofRayEnable(true);
    manager.SetIsThreeDofEnable(true);
    EXPECT_TRUE(manager.IsSpaceRayEnable());
    TakeManagerCalls();
    Deliver(R"({"type":"3DOF_CHANGE_EVENT","data":{"open":false}})");
    // The order counts: the orientation is put back before the phone is told that 3DoF is off.
    EXPECT_EQ(TakeManagerCalls(),
              (std::vector<std::string>{R"(setOrientation(["LANDSPACE"]))", "change3Dof([false])"}));
    EXPECT_EQ(SwitchModeLogic::Instance().CurrentMode(), SwitchModeLogic::EMode::Window);
    EXPECT_FALSE(manager.IsSpaceRayEnable());
}

TEST_F(ThreeDofMessagesTest, ASwitchWithoutABooleanOpenIsLoggedAndDropped) {
    // The three payloads are a missing field, a string and null. The empty analytics list shows
    // that open is checked before the switch is recorded.
    for (const char* data : {R"({})", R"({"open":"yes"})", R"(null)"}) {
        NimboTest::LogCapture log;
        m_Analytics->Clear();
        Deliver(std::string(R"({"type":"3DOF_CHANGE_EVENT","data":)") + data + "}");
        EXPECT_FALSE(ThreeDofManager::Instance().isShow) << data;
        EXPECT_TRUE(m_Analytics->Records().empty()) << data;
        EXPECT_FALSE(log.Texts(Engine::LogType::Error).empty()) << data;
    }
}

}  // namespace
}  // namespace Nimbo
