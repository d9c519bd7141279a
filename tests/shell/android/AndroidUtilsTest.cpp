/*
 * Checks the static gateway between the shell and Java in both directions against the simulated
 * Android side. Outgoing calls are compared with the JSON lines of the side's journal, outgoing
 * messages with the exact texts it received, and answers with the device state a test has set.
 * Incoming messages are followed from a foreign thread through the queue to the callback on the
 * main thread. The inherited SetUp has already initialized the app, so a test that needs its own
 * callback must call AndroidUtils::Reset before Init.
 */
#include "shell/android/AndroidUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/java/JavaCallRecord.h"
#include "platform/java/JavaException.h"
#include "shell/android/AndroidShellFixture.h"
#include "support/LogCapture.h"

namespace Nimbo {
namespace {

using NimboTest::AndroidShellTest;

const std::string kManager = "com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager";
const std::string kDeviceInfo = "com.quorvel.mobile.nimbo.utils.DeviceInfoManager";

class AndroidUtilsTest : public AndroidShellTest {
protected:
    // Gives an empty string when the journal is empty, because back() on an empty vector is
    // undefined; a comparison with an expected line then simply fails.
    std::string LastCall() const {
        auto calls = m_Side.Calls();
        return calls.empty() ? std::string() : calls.back().ToJsonLine();
    }
};

// The first Init ran during SetUp, so this test reads its traces from the journal and makes the
// second call itself.
TEST_F(AndroidUtilsTest, InitHandsTheListenerAndTheActivityOverOnce) {
    EXPECT_TRUE(m_Side.HasListener());
    EXPECT_TRUE(m_Side.Device().deviceInfoInitialised);
    std::vector<std::string> lines;
    for (const auto& call : m_Side.Calls()) lines.push_back(call.ToJsonLine());
    const std::string proxy =
        R"({"proxy":"com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager$OrrinSendMessageListener"})";
    auto listener =
        std::find(lines.begin(), lines.end(),
                  R"({"java":"static","class":")" + kManager + R"(","method":"init","args":[)" + proxy + "]}");
    EXPECT_NE(listener, lines.end());
    // The search starts at the listener's line and not at the beginning, so it succeeds only if
    // the activity was handed over later. If the listener's line is absent, both searches end at
    // end() and both checks fail.
    EXPECT_NE(std::find(listener, lines.end(),
                        R"({"java":"static","class":")" + kDeviceInfo +
                            R"(","method":"init","args":[{"object":"android.app.Activity"}]})"),
              lines.end())
        << "the activity follows the listener";

    size_t before = m_Side.Calls().size();
    std::vector<std::string> second;
    AndroidUtils::Init([&](const std::string& json) { second.push_back(json); });
    EXPECT_EQ(m_Side.Calls().size(), before) << "a second Init calls nothing";
    // The message goes to the callback from start-up. The second lambda would have filled its
    // vector here if Init had replaced the first one.
    Deliver(R"({"type":"BRIGHTNESS_CHANGE"})");
    EXPECT_TRUE(second.empty()) << "the first callback stays";
}

// A failed Init must leave nothing behind that would make the next one return early or keep the
// first callback.
TEST_F(AndroidUtilsTest, AFailedInitIsLoggedAndALaterInitTriesAgain) {
    m_Side.Stop();
    // Drops what SetUp's Init left, so that the next Init really tries to reach Java, which is
    // stopped by now.
    AndroidUtils::Reset();
    NimboTest::LogCapture log;
    std::vector<std::string> received;
    // The failure does not leave Init as an exception; it shows up in the log, with the Java class
    // that could not be found.
    AndroidUtils::Init([&](const std::string& json) { received.push_back("first " + json); });
    EXPECT_TRUE(log.Contains("java.lang.ClassNotFoundException: " + kManager));

    m_Side.Start();
    AndroidUtils::Init([&](const std::string& json) { received.push_back("second " + json); });
    Deliver("{}");
    // One entry with the second prefix proves two things: the retry connected, and the callback of
    // the failed attempt was not kept.
    EXPECT_EQ(received, std::vector<std::string>{"second {}"});
}

TEST_F(AndroidUtilsTest, MessagesFromAJavaThreadRunOnTheMainThreadInArrivalOrder) {
    // Makes room for this test's callback, since Init ignores a new one while the app's own is in
    // place.
    AndroidUtils::Reset();
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> received;
    std::vector<std::thread::id> threads;
    AndroidUtils::Init([&](const std::string& json) {
        received.push_back(json);
        threads.push_back(std::this_thread::get_id());
    });
    // Plays the part of a Java thread. The join guarantees that all 50 messages are sent, and
    // WaitIdle that the side has passed them on, before the queue is examined.
    std::thread sender([&] {
        for (int i = 0; i < 50; ++i) m_Side.SendMessage(std::to_string(i));
    });
    sender.join();
    m_Side.WaitIdle();
    // The vectors have no lock. They need none as long as the callback runs inside a frame on this
    // thread, which the thread ids below confirm.
    EXPECT_TRUE(received.empty()) << "nothing runs before a frame";
    // One frame has to empty the whole queue, not take one message per frame.
    RunFrames(1);
    // This must be an ASSERT, because the loop below indexes up to 49 and would read past the end
    // of a shorter vector.
    ASSERT_EQ(received.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(received[i], std::to_string(i));
    for (auto id : threads) EXPECT_EQ(id, mainThread);
}

// Compares whole journal lines, so the class, the method, the order of the arguments and their
// JSON types are all fixed: false is not "false", and a missing string is null.
TEST_F(AndroidUtilsTest, CallsReachTheirJavaMethodsWithTheirArguments) {
    struct Case {
        std::function<void()> call;
        std::string line;
    };
    // The rest begins with the quote that closes the class name, so a case supplies everything
    // from there to the end of the line. The two helpers differ only in the Java class.
    auto manager = [](const std::string& rest) { return R"({"java":"static","class":")" + kManager + rest; };
    auto device = [](const std::string& rest) { return R"({"java":"static","class":")" + kDeviceInfo + rest; };
    const Case cases[] = {
        {[] { AndroidUtils::ControlAudioInstruct(false); },
         manager(R"(","method":"controlAudioInstruct","args":[false]})")},
        {[] { AndroidUtils::RequestPermission("CAMERA"); },
         manager(R"(","method":"requestPermission","args":["CAMERA"]})")},
        {[] { AndroidUtils::Change2DAndFinishApp(); }, manager(R"(","method":"change2DAndFinishApp","args":[]})")},
        {[] { AndroidUtils::Change3Dof(true); }, manager(R"(","method":"change3Dof","args":[true]})")},
        {[] { AndroidUtils::ChangeScreenRecord(true); }, manager(R"(","method":"changeScreenRecord","args":[true]})")},
        {[] { AndroidUtils::SetOrientation(true); }, manager(R"(","method":"setOrientation","args":["LANDSPACE"]})")},
        {[] { AndroidUtils::SetOrientation(false); }, manager(R"(","method":"setOrientation","args":["PORTRAIT"]})")},
        {[] { AndroidUtils::SetPhoneThreeDof(); }, manager(R"(","method":"setOrientation","args":["THREEDOF"]})")},
        {[] { AndroidUtils::SetPSensor(false); }, manager(R"(","method":"setPSensorMonitor","args":[false]})")},
        {[] { AndroidUtils::OpenTMXApp("a.b", std::nullopt); },
         manager(R"(","method":"openTmxApp","args":["a.b",null]})")},
        {[] { AndroidUtils::OpenTMXApp("a.b", "7en"); }, manager(R"(","method":"openTmxApp","args":["a.b","7en"]})")},
        {[] { AndroidUtils::OpenDeepLink("qv://x"); }, manager(R"(","method":"openDeepLink","args":["qv://x"]})")},
        {[] { AndroidUtils::JumpSkillAuth("https://a"); },
         manager(R"(","method":"jumpSkillOauthPage","args":["https://a"]})")},
        {[] { AndroidUtils::AddVolume(); }, device(R"(","method":"addVolume","args":[]})")},
        {[] { AndroidUtils::ReduceVolume(); }, device(R"(","method":"reduceVolume","args":[]})")},
        {[] { AndroidUtils::SetVolume(0.25f); }, device(R"(","method":"setVolume","args":[0.25]})")},
        {[] { AndroidUtils::SetMute(true); }, device(R"(","method":"setMute","args":[true]})")},
        {[] { AndroidUtils::SetBrightness(40); }, device(R"(","method":"setBrightness","args":[40]})")},
        {[] { AndroidUtils::isAppInstalled("com.android.settings"); },
         R"({"java":"static","class":"com.quorvel.glass.mobileapp.lib.util.AppUtils","method":"isAppInstalled","args":[{"object":"android.app.Activity"},"com.android.settings"],"result":true})"},
        {[] { AndroidUtils::ReflashFile("/sdcard/a.png"); },
         R"({"java":"call","class":"com.quorvel.glass.mobileapp.lib.orrin.FileManager","method":"MediaScan","args":["/sdcard/a.png"]})"},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(LastCall(), c.line);
    }
    // The journal shows what was asked; the device state shows that the calls also had their
    // effect. A null second argument is kept apart from a given one in the list of opened apps.
    auto state = m_Side.Device();
    EXPECT_EQ(state.openedApps,
              (std::vector<std::pair<std::string, Platform::JavaString>>{{"a.b", std::nullopt}, {"a.b", "7en"}}));
    EXPECT_EQ(state.mediaScans, std::vector<std::string>{"/sdcard/a.png"});
    EXPECT_EQ(state.brightness, 40);
    // The volume is set as a fraction and kept in steps: 0.25 times 15 is 3.75, which truncation
    // would turn into 3.
    EXPECT_EQ(state.volume, 4) << "a quarter of 15 steps rounds to 4";
}

// Values changed here must come back from the getters, so an answer remembered from start-up would
// fail. The others, such as the maximum volume of 15 and the manufacturer, are the simulated
// device's own defaults.
TEST_F(AndroidUtilsTest, AnswersComeFromTheAndroidSidesState) {
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) {
        device.volume = 11;
        device.brightness = 90;
        device.systemModel = std::nullopt;
        device.grantedPermissions = {"SDCARD"};
        device.buildChannel = std::string("google");
    });
    EXPECT_EQ(AndroidUtils::GetMaxVolume(), 15);
    EXPECT_EQ(AndroidUtils::GetCurrentVolume(), 11);
    EXPECT_EQ(AndroidUtils::GetBrightness(), 90);
    EXPECT_EQ(AndroidUtils::GetSystemModel(), std::nullopt) << "a null String stays null";
    // The granted set was replaced by SDCARD alone, so the same query gives both answers.
    EXPECT_TRUE(AndroidUtils::HasPermission("SDCARD"));
    EXPECT_FALSE(AndroidUtils::HasPermission("CAMERA"));
    EXPECT_EQ(AndroidUtils::GetBuildChannel(), "google");
    EXPECT_EQ(AndroidUtils::GetManufacturer(), "Quorvel");
    EXPECT_EQ(AndroidUtils::GetSceneJson(), "");
    EXPECT_TRUE(AndroidUtils::GetWindowServiceState());
    EXPECT_TRUE(AndroidUtils::GetPSensor());
    EXPECT_TRUE(AndroidUtils::GetAudioInstructStatus());
    EXPECT_EQ(AndroidUtils::GetAvailableInternalMemorySize(), 32768);
    EXPECT_EQ(AndroidUtils::GetSystemInfoModel(), m_Side.Device().systemInfo);
    EXPECT_FALSE(AndroidUtils::isAppInstalled("com.example.absent"));
}

// The words are matched with their case. "dev" gives 1 and "test" gives 2; anything else,
// including "Dev", an empty text and null, falls back to 0, the mode of "product".
TEST_F(AndroidUtilsTest, EnvironmentAndOrientationWordsAreExact) {
    const std::pair<Platform::JavaString, int> environments[] = {
        {"dev", 1}, {"test", 2}, {"product", 0}, {"Dev", 0}, {"TEST", 0}, {"", 0}, {std::nullopt, 0}, {"staging", 0},
    };
    for (const auto& [text, mode] : environments) {
        // The init-capture gives the lambda a name of its own for the structured binding, which
        // not every compiler lets a lambda capture directly.
        m_Side.ChangeDevice([&text = text](Platform::AndroidDevice& device) { device.environment = text; });
        EXPECT_EQ(AndroidUtils::GetNimboEnv(), mode) << text.value_or("null");
    }
    // LANDSPACE is the word SetOrientation(true) sends, so reading and writing agree on it. A
    // change to the usual spelling on one side alone would make GetOrientation answer false.
    const std::pair<std::string, bool> orientations[] = {
        {"LANDSPACE", true}, {"LANDSCAPE", false}, {"landscape", false}, {"PORTRAIT", false}, {"THREEDOF", false},
    };
    for (const auto& [text, landscape] : orientations) {
        m_Side.ChangeDevice([&text = text](Platform::AndroidDevice& device) { device.orientation = text; });
        EXPECT_EQ(AndroidUtils::GetOrientation(), landscape) << text;
    }
}

// The texts are compared byte for byte, so the order of the members and the absence of blanks are
// part of what is checked, not just the values.
TEST_F(AndroidUtilsTest, OutgoingTextsAreExactCompactJson) {
    struct Case {
        std::function<void()> send;
        std::string text;
    };
    const Case cases[] = {
        {[] { AndroidUtils::ReceiveHomeBtn(); }, R"({"type":"HOME_RECEIVE"})"},
        {[] { AndroidUtils::ReceiveHomeLong(); }, R"({"type":"HOME_LONG"})"},
        {[] { AndroidUtils::ResetRecord(); }, R"({"type":"INSTRUCT_RESTART_RECORD"})"},
        {[] { AndroidUtils::SingleApp("12"); }, R"({"type":"CONTROLAPP","data":{"displayid":12}})"},
        {[] { AndroidUtils::SingleApp("-3"); }, R"({"type":"CONTROLAPP","data":{"displayid":-3}})"},
        {[] { AndroidUtils::UnSingleApp(); }, R"({"type":"UNCONTROLAPP"})"},
        {[] { AndroidUtils::ShowKeyBoard("hi", 2, true); },
         R"({"type":"SHOW_KEYBOARD","data":{"mText":"hi","mIndex":2,"mFlag":true}})"},
        {[] { AndroidUtils::InstallApp("a.b", "/sdcard/Download/a.b_3.apk", false); },
         R"({"type":"PACKAGE_UPDATE","data":{"mPackageName":"a.b","mApkPath":"/sdcard/Download/a.b_3.apk","mFlag":false}})"},
        {[] { AndroidUtils::Show2DLauncher(false); }, R"({"type":"SHOW_TP","data":{"mFlag":false}})"},
        {[] { AndroidUtils::ReportAudioOver(); }, R"({"type":"VOICE_ONLINE","data":{"cmd":"reportAudioPlayOver"}})"},
        {[] { AndroidUtils::ReportVideoOver(); }, R"({"type":"VOICE_ONLINE","data":{"cmd":"reportVideoPlayOver"}})"},
        {[] { AndroidUtils::PlayTTS("hello", "7"); },
         R"({"type":"VOICE_ONLINE","data":{"cmd":"playTts","text":"hello","id":"7"}})"},
        {[] { AndroidUtils::Asr2Nlp("下一首"); }, R"({"type":"VOICE_ONLINE","data":{"cmd":"asr2nlp","asr":"下一首"}})"},
        {[] { AndroidUtils::ExitScene(); }, R"({"type":"VOICE_ONLINE","data":{"cmd":"exitScene"}})"},
        // Every string is escaped; bytes that are not UTF-8 are replaced.
        {[] { AndroidUtils::ShowKeyBoard("a\"b\\c\n\x01", 0, false); },
         R"({"type":"SHOW_KEYBOARD","data":{"mText":"a\"b\\c\n\u0001","mIndex":0,"mFlag":false}})"},
        {[] { AndroidUtils::Asr2Nlp("\xff"); },
         "{\"type\":\"VOICE_ONLINE\",\"data\":{\"cmd\":\"asr2nlp\",\"asr\":\"\xEF\xBF\xBD\"}}"},
    };
    // Discards what start-up has sent, so that the first case sees its own text alone.
    TakeSentTexts();
    for (const Case& c : cases) {
        c.send();
        // The expected list has one element, so a case that sent its text twice would fail as
        // well.
        EXPECT_EQ(TakeSentTexts(), std::vector<std::string>{c.text});
    }
}

// The id goes into the JSON without quotes, so it must be a plain integer: the sixth text would
// otherwise add a member "x" to the data. A leading blank or plus sign is refused too, and so are
// twenty nines, which exceed 64 bits.
TEST_F(AndroidUtilsTest, ADisplayIdThatIsNotAnIntegerIsRefused) {
    NimboTest::LogCapture log;
    TakeSentTexts();
    for (const char* id : {"", "1.5", "12a", " 12", "+1", "1,\"x\":2", "99999999999999999999"}) {
        AndroidUtils::SingleApp(id);
        EXPECT_TRUE(TakeSentTexts().empty()) << id;
    }
    // There are seven ids in the list, and each refusal logs one error.
    EXPECT_EQ(log.Count("## Uni Error ## Cls:AndroidUtils Func:SingleApp Info:the display id is not an integer"), 7u);
}

// Both entries have the error level, but their content differs: UnSingleApp logs its own name,
// while ExitScene logs the whole text it sends. The list is compared in full, so no other error
// may appear.
TEST_F(AndroidUtilsTest, SomeTextsAreAlsoLogged) {
    NimboTest::LogCapture log;
    AndroidUtils::UnSingleApp();
    AndroidUtils::ExitScene();
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              (std::vector<std::string>{"UnSingleApp", R"({"type":"VOICE_ONLINE","data":{"cmd":"exitScene"}})"}));
}

// Unlike Init, which logs its failure, getters and sends let the Java exception through, and
// callers have to expect it.
TEST_F(AndroidUtilsTest, BridgeFailuresReachTheCaller) {
    m_Side.Stop();
    EXPECT_THROW(AndroidUtils::GetMaxVolume(), Platform::JavaException);
    EXPECT_THROW(AndroidUtils::ReceiveHomeBtn(), Platform::JavaException);
    // Until here the calls used handles made during SetUp. Reset drops them, so the next call
    // fails while making new ones. TearDown later stops the side a second time, which Stop has to
    // accept.
    AndroidUtils::Reset();
    EXPECT_THROW(AndroidUtils::GetSceneJson(), Platform::JavaException) << "making the handles fails too";
}

}  // namespace
}  // namespace Nimbo
