/*
 * Drives the simulated Android side through its Java classes and checks what comes back. Calls go
 * in by class and method name, and messages go out through a queue to a registered listener on a
 * separate Java thread. Tests therefore register a listener first, send, and then call WaitIdle
 * before reading what was recorded. Device state, the call journal and the sent texts are read
 * back from the same AndroidSide object.
 */
#include "platform/android/AndroidSide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/JournalAppend.h"
#include "platform/java/EnginePlayer.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaRuntime.h"
#include "support/LogCapture.h"

namespace Platform {
namespace {

const std::string kManager = "com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager";
const std::string kDeviceInfo = "com.quorvel.mobile.nimbo.utils.DeviceInfoManager";
// Java joins a nested type to its outer class with a dollar sign in the runtime name, and the
// listener is matched by this name.
const std::string kListener = kManager + "$OrrinSendMessageListener";

// A listener that keeps every message and the thread it came on.
class RecordingListener : public JavaProxy {
public:
    explicit RecordingListener(std::string javaInterface = kListener) : JavaProxy(std::move(javaInterface)) {}

    // Methods other than onMessageReceive go to the base class, so an unexpected call is not
    // recorded as a message.
    JavaValue Invoke(const std::string& methodName, const JavaArgs& args) override {
        if (methodName != "onMessageReceive") return JavaProxy::Invoke(methodName, args);
        std::string message = JavaArgAs<std::string>(args, methodName);
        {
            // Deliveries come on the Java thread, so both lists grow under one lock and stay the
            // same length. The tests read them without the lock, which holds only after WaitIdle,
            // when no delivery is running.
            std::lock_guard guard(lock);
            messages.push_back(message);
            threads.push_back(std::this_thread::get_id());
        }
        // The hook runs after the guard's scope has ended. The mutex is not recursive, so a hook
        // that took the lock itself, or led to another Invoke on this thread, would otherwise
        // block on it.
        if (then) then(message);
        return {};
    }

    // Run on the Java thread after each message is recorded.
    std::function<void(const std::string&)> then;
    std::mutex lock;
    std::vector<std::string> messages;
    std::vector<std::thread::id> threads;
};

class AndroidSideTest : public testing::Test {
protected:
    void SetUp() override {
        // The Java classes exist only between Start and Stop, so the side starts before the
        // manager class is looked up. That is also why m_Manager is optional: it cannot be built
        // together with the fixture.
        m_Side.Start();
        m_Manager = JavaClass(kManager);
    }

    // Registers a new listener through init, replacing the current one. A test must call this
    // before it sends, because messages delivered with no listener are dropped.
    std::shared_ptr<RecordingListener> Listen() {
        auto listener = std::make_shared<RecordingListener>();
        m_Manager->CallStatic("init", listener);
        return listener;
    }

    AndroidSide m_Side;
    std::optional<JavaClass> m_Manager;
};

TEST_F(AndroidSideTest, ItsClassesExistWhileItRuns) {
    for (const std::string& name : {kManager, kDeviceInfo, std::string(EnginePlayer::kClassName),
                                    std::string("com.quorvel.orrincallbridge.OrrinCallBridge")})
        EXPECT_TRUE(JavaRuntime::HasClass(name)) << name;
    // The JavaClass object outlives the class it names: after Stop it can still be called, but the
    // call throws.
    m_Side.Stop();
    EXPECT_FALSE(JavaRuntime::HasClass(kManager));
    EXPECT_THROW(m_Manager->CallStatic<JavaString>("getSceneJson"), JavaException);
}

TEST_F(AndroidSideTest, MessagesReachTheListenerInOrderOnItsJavaThread) {
    auto listener = Listen();
    for (int i = 0; i < 20; ++i) m_Side.SendMessage("m" + std::to_string(i));
    m_Side.WaitIdle();
    ASSERT_EQ(listener->messages.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(listener->messages[i], "m" + std::to_string(i));
    // Only a difference from the test's own thread is required here.
    for (auto id : listener->threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(AndroidSideTest, MessagesPostedDuringADeliveryComeAfterTheQueuedOnesAndWaitIdleWaitsForThem) {
    auto listener = Listen();
    listener->then = [this](const std::string& message) {
        // The length check also ends the exchange. "m0" has two characters and is answered, while
        // "m0-answer" has nine and is not, so five messages give exactly ten deliveries.
        if (message.size() == 2) m_Side.SendMessage(message + "-answer");  // "m0" .. "m4" each get an answer
    };
    for (int i = 0; i < 5; ++i) m_Side.SendMessage("m" + std::to_string(i));
    m_Side.WaitIdle();
    // A WaitIdle that returned once the first five were delivered could leave this count short of
    // ten.
    ASSERT_EQ(listener->messages.size(), 10u);
    // However the Java thread took them, the answers never overtake a message queued before them.
    std::vector<std::string> answers;
    for (const std::string& message : listener->messages)
        if (message.size() > 2) answers.push_back(message);
    EXPECT_EQ(answers, (std::vector<std::string>{"m0-answer", "m1-answer", "m2-answer", "m3-answer", "m4-answer"}));
    for (int i = 0; i < 5; ++i) {
        // Answers may fall between queued messages, depending on how far the sender got, so only
        // the order within each pair is checked, not one fixed sequence of ten.
        auto queued = std::find(listener->messages.begin(), listener->messages.end(), "m" + std::to_string(i));
        auto answer =
            std::find(listener->messages.begin(), listener->messages.end(), "m" + std::to_string(i) + "-answer");
        EXPECT_LT(queued, answer);
    }
}

TEST_F(AndroidSideTest, AListenerReplacedDuringADeliveryGetsNoLaterMessage) {
    auto first = Listen();
    auto second = std::make_shared<RecordingListener>();
    first->then = [&](const std::string& message) {
        // m1 is recorded before the hook runs, so it still belongs to the first listener. The
        // switch must hold from the very next message, even if m2 to m4 were already queued when
        // it happened.
        if (message == "m1") m_Manager->CallStatic("init", second);  // on the Java thread, amid the queued ones
    };
    for (int i = 0; i < 5; ++i) m_Side.SendMessage("m" + std::to_string(i));
    m_Side.WaitIdle();
    EXPECT_EQ(first->messages, (std::vector<std::string>{"m0", "m1"}));
    EXPECT_EQ(second->messages, (std::vector<std::string>{"m2", "m3", "m4"}));
    // The hook is still set on the first listener but reacts only to "m1", so m5 causes no second
    // switch.
    m_Manager->CallStatic("init", first);  // and back, between two batches
    m_Side.SendMessage("m5");
    m_Side.WaitIdle();
    EXPECT_EQ(first->messages.back(), "m5");
    EXPECT_EQ(second->messages.size(), 3u);
}

TEST_F(AndroidSideTest, WithoutAListenerMessagesAreDroppedWithAWarning) {
    // The capture has to exist before the message is sent, since the warning comes from the
    // delivery.
    NimboTest::LogCapture log;
    m_Side.SendMessage(R"({"type":"HOME"})");
    m_Side.WaitIdle();
    EXPECT_TRUE(log.Contains("AndroidSide: no message listener yet; a message was dropped"));
    // The object has the accepted C++ type but names another Java interface, and init goes by the
    // interface name.
    EXPECT_THROW(m_Manager->CallStatic("init", std::make_shared<RecordingListener>("com.example.Other")), JavaException)
        << "init takes only the message listener";
}

TEST_F(AndroidSideTest, AnswersToSwitchesArriveAsMessages) {
    auto listener = Listen();
    m_Manager->CallStatic("controlAudioInstruct", false);
    m_Manager->CallStatic("requestPermission", "CAMERA");
    // The device changes between the two requests. The first must keep the grant that was in force
    // when it was made, even if its answer is still queued at this point.
    m_Side.ChangeDevice([](AndroidDevice& device) { device.grantsPermissionRequests = false; });
    m_Manager->CallStatic("requestPermission", "ALL_FILES");
    m_Side.WaitIdle();
    EXPECT_EQ(listener->messages,
              (std::vector<std::string>{
                  R"({"type":"CONTROL_AUDIO_INSTRUCT_RESULT","data":{"open":false,"result":true}})",
                  R"({"type":"PERMISSION_REQUEST_RESULT","data":{"type":"CAMERA","permissionResult":true}})",
                  R"({"type":"PERMISSION_REQUEST_RESULT","data":{"type":"ALL_FILES","permissionResult":false}})",
              }));
    EXPECT_FALSE(m_Side.Device().audioInstructOn);
    // Turning off later grants does not take back one already given.
    EXPECT_TRUE(m_Manager->CallStatic<bool>("hasPermission", "CAMERA"));
}

// Volume runs in whole steps from 0 to 15 and brightness from 10 to 100. Values outside are
// clamped, not refused, while a wrong word or argument type throws.
TEST_F(AndroidSideTest, DeviceValuesStayInTheirRanges) {
    JavaClass device(kDeviceInfo);
    m_Side.ChangeDevice([](AndroidDevice& state) { state.volume = 14; });
    device.CallStatic("addVolume");
    device.CallStatic("addVolume");
    EXPECT_EQ(device.CallStatic<std::int32_t>("getCurrentVolume"), 15);
    // A float volume is a share of the 15 steps: 0.6 * 15 = 9. 3.0 and -3.0 end at the limits, 15
    // and 0.
    device.CallStatic("setVolume", 0.6f);
    EXPECT_EQ(device.CallStatic<std::int32_t>("getCurrentVolume"), 9) << "a normalised volume, to the nearest step";
    device.CallStatic("setVolume", 3.0f);
    EXPECT_EQ(device.CallStatic<std::int32_t>("getCurrentVolume"), 15);
    device.CallStatic("setVolume", -3.0f);
    EXPECT_EQ(device.CallStatic<std::int32_t>("getCurrentVolume"), 0);
    device.CallStatic("reduceVolume");
    EXPECT_EQ(device.CallStatic<std::int32_t>("getCurrentVolume"), 0);
    // 5 is raised to the floor of 10, 55 passes unchanged and 250 is cut to 100.
    for (auto [set, read] : {std::pair{5, 10}, std::pair{55, 55}, std::pair{250, 100}}) {
        device.CallStatic("setBrightness", set);
        EXPECT_EQ(device.CallStatic<std::int32_t>("getBrightness"), read) << set;
    }
    EXPECT_THROW(m_Manager->CallStatic("setOrientation", "LANDSCAPE"), JavaException) << "the word is LANDSPACE";
    EXPECT_THROW(device.CallStatic("init", JavaObject()), JavaException) << "init needs the activity";
    EXPECT_THROW(device.CallStatic("setBrightness", 2.0f), JavaException) << "setBrightness takes an int";
}

TEST_F(AndroidSideTest, EveryCallIsJournaledAndObserved) {
    std::vector<std::string> observed;
    m_Side.SetObserver([&](const JavaCallRecord& record) { observed.push_back(record.member); });
    // Clearing first makes the count of two below depend on this test's calls alone.
    m_Side.ClearJournal();
    m_Manager->CallStatic("onOrrinMessageReceive", R"({"type":"HOME_RECEIVE"})");
    // A call that throws is still journaled, with its error text, and the observer is told of it
    // as well.
    EXPECT_THROW(m_Manager->CallStatic("noSuchMethod"), JavaException);
    auto calls = m_Side.Calls();
    ASSERT_EQ(calls.size(), 2u);
    // The message is itself JSON, so inside the journal line it is a string with its quotes
    // escaped.
    EXPECT_EQ(calls[0].ToJsonLine(),
              R"({"java":"static","class":")" + kManager +
                  R"(","method":"onOrrinMessageReceive","args":["{\"type\":\"HOME_RECEIVE\"}"]})");
    EXPECT_FALSE(calls[1].error.empty());
    EXPECT_EQ(observed, (std::vector<std::string>{"onOrrinMessageReceive", "noSuchMethod"}));
    EXPECT_EQ(m_Side.SentTexts(), std::vector<std::string>{R"({"type":"HOME_RECEIVE"})"});
}

TEST_F(AndroidSideTest, ALongRunKeepsTheLatestCallsOnly) {
    m_Side.ClearJournal();
    const int calls = static_cast<int>(5 * Engine::kJournalKeep);
    for (int i = 0; i < calls; ++i) m_Manager->CallStatic("onOrrinMessageReceive", std::to_string(i));
    EXPECT_LE(m_Side.Calls().size(), 2 * Engine::kJournalKeep);
    // The journal may grow to twice the keep count but must not fall below the keep count when it
    // is trimmed. Together with the check of the last entry, this shows that the oldest entries
    // are the ones dropped.
    EXPECT_GE(m_Side.Calls().size(), Engine::kJournalKeep);
    EXPECT_EQ(m_Side.Calls().back().args, nlohmann::ordered_json::array({std::to_string(calls - 1)}));
    EXPECT_LE(m_Side.SentTexts().size(), 2 * Engine::kJournalKeep);
    EXPECT_EQ(m_Side.SentTexts().back(), std::to_string(calls - 1));
}

TEST_F(AndroidSideTest, TheCallBridgeRefusesMalformedRequests) {
    JavaClass bridge("com.quorvel.orrincallbridge.OrrinCallBridge");
    // In order: empty text, an array instead of an object, no name, an argument that is not a
    // string, and no callback.
    for (const char* request : {"", "[]", R"({"args":[],"callback":{}})", R"({"name":"a","args":[1],"callback":{}})",
                                R"({"name":"a","args":[]})"})
        EXPECT_THROW(bridge.CallStatic<JavaObject>("onOrrinCall", request), JavaException) << request;
    // A well-formed request with an unknown name does not throw: it answers null and is still
    // noted. The count of one below also shows that the refused requests were not noted.
    EXPECT_TRUE(bridge.CallStatic<JavaObject>("onOrrinCall", R"({"name":"a","args":[],"callback":{}})").IsNull());
    EXPECT_EQ(m_Side.Device().callBridgeRequests.size(), 1u);
}

}  // namespace
}  // namespace Platform
