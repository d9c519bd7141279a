/*
 * Checks how an incoming text is matched to its message type and run. Good messages are compared
 * by three kinds of effect: events raised, texts sent back to Android, and analytics. Bad ones
 * must leave one explaining log line and no effect, and must not stop the message after them.
 * Further tests fix what the log may show of a message and what happens when an effect itself
 * fails.
 */
#include "shell/message/MessageEnumRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/android/AndroidShellFixture.h"
#include "support/LogCapture.h"

namespace Nimbo {
namespace {

using NimboTest::AndroidEventRecorder;
using NimboTest::AndroidShellTest;
using AnalyticsRecord = Platform::UsageAnalyticsSdkRecorder::Record;

class MessageEnumRuleTest : public AndroidShellTest {
protected:
    // Starting the base fixture may already record analytics or send texts. Both are emptied here,
    // so that a test sees only its own.
    void SetUp() override {
        AndroidShellTest::SetUp();
        m_Analytics->Clear();
        TakeSentTexts();
    }

    // Joins the first two arguments of each "event" record, as in "Touch_Pad/HOME". A record with
    // fewer arguments makes at() throw, which fails the test.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> events;
        for (const AnalyticsRecord& record : m_Analytics->Records())
            if (record.call == "event") events.push_back(record.args.at(0) + "/" + record.args.at(1));
        return events;
    }
};

// Order is compared within each of the three lists, not between them. That HOME answers before it
// raises its event is covered by AFailingEffectIsLoggedWithTheBridgeError.
TEST_F(MessageEnumRuleTest, MessagesRunTheirEffectsInOrder) {
    struct Case {
        std::string message;
        std::vector<std::string> events;
        std::vector<std::string> sent;
        std::vector<std::string> analytics;
    };
    // HOME ignores its payload and answers with HOME_RECEIVE, while HOME_LONG answers with its own
    // name. An onStop and a LOCK_CHANGE_EVENT are accepted without any effect that is recorded
    // here.
    const Case cases[] = {
        {R"({"type":"HOME"})", {"HomeBtnDown"}, {R"({"type":"HOME_RECEIVE"})"}, {"Touch_Pad/HOME"}},
        {R"({"type":"HOME","data":{"ignored":1}})",
         {"HomeBtnDown"},
         {R"({"type":"HOME_RECEIVE"})"},
         {"Touch_Pad/HOME"}},
        {R"({"type":"HOME_LONG"})", {"HomeLong"}, {R"({"type":"HOME_LONG"})"}, {"Touch_Pad/Home_Long_Tap"}},
        {R"({"type":"BACK"})", {"BackBtnDown"}, {}, {"Touch_Pad/BACK"}},
        {R"({"type":"BRIGHTNESS_CHANGE"})", {"BrightnessChange"}, {}, {}},
        {R"({"type":"ROTATION","data":{"PackageName":"a.b","ROTATION":90}})", {"AppRotation(a.b,90)"}, {}, {}},
        {R"({"type":"CLOSE","data":{"PackageName":"a.b"}})", {"CloseApp(a.b)"}, {}, {}},
        {R"({"type":"CONTROL_AUDIO_INSTRUCT_RESULT","data":{"open":true,"result":false}})",
         {"ControlAudio(True,False)"},
         {},
         {}},
        {R"({"type":"PERMISSION_REQUEST_RESULT","data":{"type":"SDCARD","permissionResult":true}})",
         {"RequestPermissionResult(SDCARD,True)"},
         {},
         {}},
        {R"({"type":"KEYBOARD_SHOW"})", {"KeyBord(0)"}, {}, {}},
        {R"({"type":"KEYBOARD_HIDE"})", {"KeyBord(1)"}, {}, {}},
        {R"({"type":"ORRIN_ACTIVITY_LIFE","data":{"lifeStatus":"onPause"}})", {"Life_OnPause"}, {}, {}},
        {R"({"type":"ORRIN_ACTIVITY_LIFE","data":{"lifeStatus":"onResume"}})", {"Life_OnResume"}, {}, {}},
        {R"({"type":"ORRIN_ACTIVITY_LIFE","data":{"lifeStatus":"onStop"}})", {}, {}, {}},
        {R"({"type":"CLOSEWEB","data":{"DisplayID":"3"}})", {"CloseWeb(3)"}, {}, {}},
        {R"({"type":"LOCK_CHANGE_EVENT","data":{"lock":true}})", {}, {}, {}},
    };
    for (const Case& c : cases) {
        AndroidEventRecorder recorder;
        // Analytics pile up over the cases and have to be cleared. Events start empty with the new
        // recorder, and TakeSentTexts empties the sent texts as it reads them.
        m_Analytics->Clear();
        Deliver(c.message);
        EXPECT_EQ(recorder.events, c.events) << c.message;
        EXPECT_EQ(TakeSentTexts(), c.sent) << c.message;
        EXPECT_EQ(AnalyticsEvents(), c.analytics) << c.message;
    }
}

TEST_F(MessageEnumRuleTest, EachMessageIsLoggedByItsTypeAlone) {
    NimboTest::LogCapture log;
    Deliver(R"({"type":"PERMISSION_REQUEST_RESULT","data":{"type":"secret-token-value","permissionResult":true}})");
    Deliver(R"({"type":"INPUT_STRING","data":{"mText":"my password","mIndex":1,"mFlag":true}})");
    // The type of each message is logged at error level even when all goes well. The list is
    // compared in full, so an additional error line also fails the test; the third entry comes
    // from the keyboard message as it runs.
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              (std::vector<std::string>{"PERMISSION_REQUEST_RESULT", "INPUT_STRING", "KeyboardInputMessage:Execute"}));
    // Covers lines of every level, so payload text may not appear in a milder message either.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("secret-token-value"), std::string::npos);
        EXPECT_EQ(line.text.find("password"), std::string::npos);
    }
}

TEST_F(MessageEnumRuleTest, BadMessagesAreLoggedAndDroppedAndTheNextOneRuns) {
    struct Case {
        std::string message;
        // The reason must be exact, including the byte position or field name, so changing the
        // wording of an error means changing it here.
        std::string logLine;  // the error line that explains the drop
    };
    const std::string drop = "## Uni Error ## Cls:MessageEnumRule Func:Match Info:";
    // Byte positions count from 1. {"type":"HOME" has 14 bytes, so its missing end is reported at
    // 15; in the row with two objects the zero byte after the first 15 is at 16. 4294967296 is a
    // valid integer but does not fit an int, hence the different wording. The nesting row opens 33
    // brackets, one over the limit of 32. In the last row 23 bytes stand before the filler and 2
    // after it: 1048576 + 25 = 1048601.
    const Case cases[] = {
        {"not json", drop + "a message is not JSON (error at byte 2)"},
        {"", drop + "a message is not JSON (error at byte 1)"},
        {R"({"type":"HOME")", drop + "a message is not JSON (error at byte 15)"},
        {R"([{"type":"HOME"}])", drop + "a message is not a JSON object"},
        {R"("HOME")", drop + "a message is not a JSON object"},
        {"{}", drop + "an empty message"},
        {R"({"data":{}})", drop + "a message has no \"type\" string"},
        {R"({"type":5})", drop + "a message has no \"type\" string"},
        {R"({"type":"ROTATION","x":1})", drop + "ROTATION has entries besides \"type\" but no \"data\""},
        {R"({"type":"ROTATION"})", drop + "ROTATION failed: the payload is not an object (reading \"PackageName\")"},
        {R"({"type":"ROTATION","data":[1]})",
         drop + "ROTATION failed: the payload is not an object (reading \"PackageName\")"},
        {R"({"type":"ROTATION","data":{"PackageName":"a"}})", drop + "ROTATION failed: field \"ROTATION\" is missing"},
        {R"({"type":"ROTATION","data":{"PackageName":"a","ROTATION":1.5}})",
         drop + "ROTATION failed: field \"ROTATION\" is not an integer"},
        {R"({"type":"ROTATION","data":{"PackageName":"a","ROTATION":4294967296}})",
         drop + "ROTATION failed: field \"ROTATION\" is not an int"},
        {R"({"type":"CLOSE","data":{"PackageName":7}})", drop + "CLOSE failed: field \"PackageName\" is not a string"},
        {R"({"type":"CONTROL_AUDIO_INSTRUCT_RESULT","data":{"open":1,"result":true}})",
         drop + "CONTROL_AUDIO_INSTRUCT_RESULT failed: field \"open\" is not a boolean"},
        {R"({"type":"CLOSEWEB","data":{"DisplayID":3}})",
         drop + "CLOSEWEB failed: field \"DisplayID\" is not a string"},
        {R"({"type":"HOME","n":1e999})", drop + "a message is not JSON (a number out of range)"},
        {std::string(R"({"type":"HOME"})") + '\0' + R"({"type":"BACK"})",
         drop + "a message is not JSON (error at byte 16)"},
        {std::string(MessageEnumRule::kMaxNesting + 1, '[') + std::string(MessageEnumRule::kMaxNesting + 1, ']'),
         drop + "a message nests deeper than 32 levels"},
        {R"({"type":"HOME","data":")" + std::string(MessageEnumRule::kMaxMessageBytes, 'x') + "\"}",
         drop + "a message of 1048601 bytes is over the limit of 1048576"},
    };
    for (const Case& c : cases) {
        NimboTest::LogCapture log;
        AndroidEventRecorder recorder;
        Deliver(c.message);
        // A good message right after the bad one. Its event must be the only one recorded, which
        // shows both that the bad message was dropped and that handling goes on.
        Deliver(R"({"type":"BRIGHTNESS_CHANGE"})");
        // The text shown on failure is cut to 80 bytes because one of the cases is over a megabyte
        // long.
        EXPECT_TRUE(log.Contains(c.logLine)) << c.message.substr(0, 80);
        EXPECT_EQ(recorder.events, std::vector<std::string>{"BrightnessChange"}) << c.message.substr(0, 80);
        // Matters for the damaged HOME messages: running one in part would have sent HOME_RECEIVE.
        EXPECT_EQ(TakeSentTexts(), std::vector<std::string>{}) << "nothing is answered";
    }
}

// Types are matched with regard to case, so "home" is as unknown as NO_SUCH_TYPE. An unknown type
// is not an error, and its payload is not complained about even if it is no object.
TEST_F(MessageEnumRuleTest, TypesThatMakeNoMessageEndQuietly) {
    for (const char* message : {R"({"type":"THREEFINGER_DOWN"})", R"({"type":"home"})",
                                R"({"type":"NO_SUCH_TYPE","data":1})", R"({"type":"LOCK_CHANGE_EVENT"})"}) {
        NimboTest::LogCapture log;
        AndroidEventRecorder recorder;
        Deliver(message);
        EXPECT_TRUE(recorder.events.empty()) << message;
        // A count of one leaves room for the type line and rules out a failure line after it.
        EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 1u) << "only the type line: " << message;
    }
}

// A type that is not a plain name is logged in quotes with its control characters escaped, so a
// line break in it cannot start a new log line. Of the 100 letters 64 are kept.
TEST_F(MessageEnumRuleTest, AStrangeTypeIsLoggedEscapedAndCut) {
    NimboTest::LogCapture log;
    MessageEnumRule::Match(R"({"type":"a\nb"})");
    MessageEnumRule::Match(R"({"type":")" + std::string(100, 'T') + "\"}");
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              (std::vector<std::string>{R"("a\nb")", "\"" + std::string(64, 'T') + "\""}));
}

TEST_F(MessageEnumRuleTest, AFailingEffectIsLoggedWithTheBridgeError) {
    // With the Android side stopped, the answer that HOME has to send cannot find its Java class.
    m_Side.Stop();
    NimboTest::LogCapture log;
    AndroidEventRecorder recorder;
    // Match must not let the exception out; it turns it into a log line that keeps the text of the
    // Java error.
    MessageEnumRule::Match(R"({"type":"HOME"})");
    EXPECT_TRUE(
        log.Contains("## Uni Error ## Cls:MessageEnumRule Func:Match Info:HOME failed: "
                     "java.lang.ClassNotFoundException: com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager"));
    EXPECT_TRUE(recorder.events.empty()) << "the answer failed first, so nothing else ran";
}

}  // namespace
}  // namespace Nimbo
