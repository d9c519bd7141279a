/*
 * Follows the phone keyboard from the handler to the Android side and back. ShowKeyboard sends a
 * text with a cursor index; replies arrive as messages, become bus events and end in the
 * registered callback. That path stays open from Register until UnRegister or the handler's
 * destruction.
 */
#include "shell/android/MobileKeyboardHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/registry/ShellClasses.h"
#include "shell/registry/TerminalRegister.h"
#include "support/LogCapture.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;

class MobileKeyboardHandlerTest : public NimboTest::AndroidShellTest {
protected:
    // Flattens one callback into a line such as "done|4|closed|complete". The lambda holds the
    // fixture, which outlives the handlers because they are locals of the test bodies.
    VadevFramework::KeyboardAction Recorder() {
        return [this](const std::string& msg, int index, bool flag, bool complete) {
            m_Calls.push_back(msg + "|" + std::to_string(index) + "|" + (flag ? "shown" : "closed") + "|" +
                              (complete ? "complete" : "typing"));
        };
    }
    std::vector<std::string> m_Calls;
};

TEST_F(MobileKeyboardHandlerTest, ShowingSendsTheFieldsTextAndIndex) {
    MobileKeyboardHandler handler;
    TakeSentTexts();
    handler.ShowKeyboard("say \"hi\" \\ o/", 4);
    // The index counts characters, while Android counts UTF-16 units: the letter takes 1 and the
    // emoji 2, so 2 goes out as 3. The literal is split because "b" is a hex digit and would
    // otherwise extend the escape before it.
    handler.ShowKeyboard("a\xF0\x9F\x98\x80"
                         "b",
                         2);  // after the emoji: 3 units on the Android side
    EXPECT_EQ(TakeSentTexts(),
              (std::vector<std::string>{
                  R"({"type":"SHOW_KEYBOARD","data":{"mText":"say \"hi\" \\ o/","mIndex":4,"mFlag":true}})",
                  "{\"type\":\"SHOW_KEYBOARD\",\"data\":{\"mText\":\"a\xF0\x9F\x98\x80"
                  "b\",\"mIndex\":3,\"mFlag\":true}}"}));
}

TEST_F(MobileKeyboardHandlerTest, RepliesReachTheCallbackUntilUnRegister) {
    MobileKeyboardHandler handler;
    handler.Register(Recorder());
    // The JSON escapes are undone on the way, so the callback gets a, a quote and one backslash.
    Deliver(R"({"type":"INPUT_STRING","data":{"mText":"a\"\\","mIndex":3,"mFlag":true}})");
    Deliver(R"({"type":"INPUT_COMPLETE","data":{"mText":"done","mIndex":4,"mFlag":false}})");
    handler.UnRegister();
    Deliver(R"({"type":"INPUT_STRING","data":{"mText":"late","mIndex":1,"mFlag":true}})");
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"a\"\\|3|shown|typing", "done|4|closed|complete"}));
}

// Events go straight onto the bus here, without a message to parse. The first has three parameters
// instead of four, the second a string in the place of the index; neither may reach the callback.
TEST_F(MobileKeyboardHandlerTest, ShortOrMistypedEventsAreIgnored) {
    MobileKeyboardHandler handler;
    handler.Register(Recorder());
    NimboTest::LogCapture log;
    auto& bus = EventSystemManager::Instance();
    bus.Send(AndroidEventID::KeyBoardInput, {std::string("a"), 1, true});
    bus.Send(AndroidEventID::KeyBoardInput, {std::string("a"), std::string("1"), true, false});
    EXPECT_TRUE(m_Calls.empty());
    EXPECT_TRUE(log.Contains("## Uni Error ## Cls:MobileKeyboardHandler Func:OnReceiveKeyBoardMsg Info:the parameters "
                             "are not (text, int, bool, bool)"));
}

// The inner block ends the handler's life while it is still registered, so its destructor has to
// remove it from the bus.
TEST_F(MobileKeyboardHandlerTest, ADestroyedHandlerIsNoLongerCalled) {
    {
        MobileKeyboardHandler handler;
        handler.Register(Recorder());
    }
    Deliver(R"({"type":"INPUT_STRING","data":{"mText":"a","mIndex":1,"mFlag":true}})");
    EXPECT_TRUE(m_Calls.empty());
}

TEST_F(MobileKeyboardHandlerTest, ThePhoneRegistrationMakesOneHandlerPerResolution) {
    ShellClasses::Provide();
    TerminalRegister::RegistMobile();
    auto first = VadevFramework::Container::Resolve<VadevFramework::IKeyboardHandler>();
    auto second = VadevFramework::Container::Resolve<VadevFramework::IKeyboardHandler>();
    ASSERT_TRUE(first && second);
    // Both pointers are still held, so different addresses really mean two objects and not reused
    // memory.
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<MobileKeyboardHandler*>(first.get()), nullptr);
}

}  // namespace
}  // namespace Nimbo
