/*
 * Checks how keyboard events become calls of one registered action that carries the text, the
 * caret index, a shown flag and a completion flag. The calls are kept as strings, so a test
 * compares both their content and their order. An action has to be registered before the keyboard
 * is shown for its reports to arrive.
 */
#include "ui/keyboard/PyloKeyboardHandler.h"

#include <gtest/gtest.h>

#include "KeyboardScene.h"

namespace VadevFramework {
namespace {

class PyloKeyboardHandlerTest : public NimboTest::KeyboardTest {
protected:
    // Joins one call into a string: "ab", 2, true, false becomes "ab|2|shown". The action writes
    // to the fixture, so it must not be called after the fixture ends.
    KeyboardAction Recorder() {
        return [this](const std::string& msg, int index, bool flag, bool complete) {
            calls.push_back(msg + "|" + std::to_string(index) + (flag ? "|shown" : "|closed") +
                            (complete ? "|complete" : ""));
        };
    }
    std::vector<std::string> calls;
};

TEST_F(PyloKeyboardHandlerTest, TheFirstPresentationKeepsTheFieldsText) {
    PyloKeyboardHandler handler;
    handler.Register(Recorder());
    handler.ShowKeyboard("hello", 2);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "hello|2|shown");
    // The clear comes first; once the start text is reported, every report carries it.
    auto first = std::find_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("hello"); });
    ASSERT_NE(first, calls.end());
    for (auto it = first; it != calls.end(); ++it) EXPECT_TRUE(it->starts_with("hello|")) << *it;
    RunFrames(1);  // the line activates and moves its caret to the end
    EXPECT_EQ(calls.back(), "hello|5|shown");
}

TEST_F(PyloKeyboardHandlerTest, TypingInTheMiddleReportsThreeTimesWithTheNewText) {
    PyloKeyboardHandler handler;
    handler.Register(Recorder());
    handler.ShowKeyboard("ac", 1);
    RunFrames(1);
    keyboard->UpdateCaretPosition(1);
    calls.clear();
    Press("AlphaKeyboard/b");
    // The reports share the finished text, but the index passes through 3 before it settles; the
    // last report gives the caret.
    EXPECT_EQ(calls, (std::vector<std::string>{"abc|2|shown", "abc|3|shown", "abc|2|shown"}));
}

TEST_F(PyloKeyboardHandlerTest, EnterCompletesBeforeTheCloseAndACloseWithoutEnterDoesNot) {
    PyloKeyboardHandler handler;
    handler.Register(Recorder());
    handler.ShowKeyboard("ok", 2);
    RunFrames(1);
    calls.clear();
    Press("AlphaKeyboard/Enter");
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "ok|2|shown|complete");
    EXPECT_EQ(calls[1], "ok|2|closed|complete");

    // The second presentation starts without the completion mark left by Enter, so a plain close
    // is not taken for a submit.
    handler.ShowKeyboard("no", 2);
    RunFrames(1);
    calls.clear();
    keyboard->Close();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "no|2|closed");
}

TEST_F(PyloKeyboardHandlerTest, NothingIsReportedAfterUnRegisterOrTheHandlersEnd) {
    {
        // Ends before the keyboard is used, so a listener it left behind would show up in calls.
        PyloKeyboardHandler gone;
        gone.Register(Recorder());
    }
    PyloKeyboardHandler handler;
    handler.Register(Recorder());
    handler.UnRegister();
    calls.clear();
    handler.ShowKeyboard("x", 0);
    RunFrames(1);
    Press("AlphaKeyboard/a");
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace VadevFramework
