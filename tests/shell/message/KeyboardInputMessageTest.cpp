/*
 * Checks how INPUT_STRING and INPUT_COMPLETE messages become KeyBoardInput events. Valid messages
 * must give exactly one event, with the cursor index converted for characters outside the 16-bit
 * range. Invalid ones must give none, and the typed text must not show up in the log.
 */
#include "shell/message/KeyboardInputMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/android/AndroidShellFixture.h"
#include "support/LogCapture.h"

namespace Nimbo {
namespace {

using NimboTest::AndroidEventRecorder;
using NimboTest::AndroidShellTest;

using KeyboardInputMessageTest = AndroidShellTest;

// The event's arguments are the text, the index, mFlag, and whether the input is complete. The
// last one comes from the message type and not from the payload: it is True for INPUT_COMPLETE
// alone.
TEST_F(KeyboardInputMessageTest, TypingAndCompletionBecomeKeyBoardInput) {
    struct Case {
        std::string message;
        std::string event;
    };
    // In the last row the emoji takes two 16-bit units, so index 3 lies after "a" (1) and the
    // emoji (2); in code points that is 2. The expected text is split into two literals because a
    // following "b" would otherwise be read as part of the escape \x80.
    const Case cases[] = {
        {R"({"type":"INPUT_STRING","data":{"mText":"ab","mIndex":1,"mFlag":true}})", "KeyBoardInput(ab,1,True,False)"},
        {R"({"type":"INPUT_COMPLETE","data":{"mText":"ab","mIndex":2,"mFlag":false}})",
         "KeyBoardInput(ab,2,False,True)"},
        {R"({"type":"INPUT_STRING","data":{"mText":"","mIndex":0,"mFlag":false}})", "KeyBoardInput(,0,False,False)"},
        {R"({"type":"INPUT_STRING","data":{"mText":"q\"b\\s","mIndex":5,"mFlag":true}})",
         "KeyBoardInput(q\"b\\s,5,True,False)"},
        // The Android side counts 16-bit units; the event counts code points.
        {R"({"type":"INPUT_STRING","data":{"mText":"a\ud83d\ude00b","mIndex":3,"mFlag":true}})",
         "KeyBoardInput(a\xF0\x9F\x98\x80"
         "b,2,True,False)"},
    };
    for (const Case& c : cases) {
        AndroidEventRecorder recorder;
        Deliver(c.message);
        EXPECT_EQ(recorder.events, std::vector<std::string>{c.event}) << c.message;
    }
}

TEST_F(KeyboardInputMessageTest, APayloadWithoutItsThreeTypedFieldsSendsNothingAndLogsNoText) {
    const std::string drop = "## Uni Error ## Cls:MessageEnumRule Func:Match Info:";
    // Values are not converted: "1" is no integer and 1 is no boolean. A message without "data" is
    // reported like one whose payload is not an object.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type":"INPUT_STRING"})", "INPUT_STRING failed: the payload is not an object (reading \"mText\")"},
        {R"({"type":"INPUT_STRING","data":{"mIndex":1,"mFlag":true}})",
         "INPUT_STRING failed: field \"mText\" is missing"},
        {R"({"type":"INPUT_STRING","data":{"mText":"secret","mFlag":true}})",
         "INPUT_STRING failed: field \"mIndex\" is missing"},
        {R"({"type":"INPUT_COMPLETE","data":{"mText":"secret","mIndex":"1","mFlag":true}})",
         "INPUT_COMPLETE failed: field \"mIndex\" is not an integer"},
        {R"({"type":"INPUT_COMPLETE","data":{"mText":"secret","mIndex":1,"mFlag":1}})",
         "INPUT_COMPLETE failed: field \"mFlag\" is not a boolean"},
        {R"({"type":"INPUT_STRING","data":{"mText":["secret"],"mIndex":1,"mFlag":true}})",
         "INPUT_STRING failed: field \"mText\" is not a string"},
    };
    for (const auto& [message, reason] : cases) {
        NimboTest::LogCapture log;
        AndroidEventRecorder recorder;
        Deliver(message);
        EXPECT_TRUE(log.Contains(drop + reason)) << message;
        EXPECT_TRUE(recorder.events.empty()) << message;
        // Looks through all captured lines, not just the failure, because the type line and other
        // messages could carry the text too.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace Nimbo
