/*
 * Drives the keyboard through key clicks and direct calls, then checks the field's text, the
 * visible pages, the pose and the recorded events. Most tests call Present first, so the line and
 * keys have started and the event list is empty. The table tests run their rows on one keyboard,
 * so a row has to set or clear the state it depends on.
 */
#include "ui/keyboard/Keyboard.h"

#include <gtest/gtest.h>

#include <cmath>

#include "KeyboardScene.h"
#include "engine/canvas/RectTransform.h"
#include "engine/rendering/Camera.h"
#include "support/LogCapture.h"

namespace KeyboardModule {
namespace {

using NimboTest::KeyboardTest;

// The pages are checked straight after the call, but the focus after a frame, since the line takes
// it when it starts.
TEST_F(KeyboardTest, ItStartsHiddenAndPresentsOnTheLetterLayout) {
    EXPECT_FALSE(root->activeSelf());
    keyboard->PresentKeyboard();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(Shown("AlphaKeyboard"));
    EXPECT_TRUE(Shown("AlphaKeyboard/AlphaSubKeys"));
    EXPECT_FALSE(Shown("NumericKeyboard"));
    EXPECT_EQ(field->keyboardType(), 2147483647);
    EXPECT_EQ(field->contentType(), VadevFramework::ContentType::Custom);
    RunFrames(1);
    EXPECT_TRUE(field->isFocused());
}

// A count of exactly one rules out both a missing and a doubled report. The list is emptied after
// the close so that the second count starts from zero.
TEST_F(KeyboardTest, TheFirstPresentationReportsItsStartTextLikeEveryOther) {
    keyboard->PresentKeyboard("hello");
    EXPECT_EQ(field->text(), "hello");
    EXPECT_EQ(Count("text:hello"), 1);
    keyboard->Close();
    events.clear();
    keyboard->PresentKeyboard("again");
    EXPECT_EQ(Count("text:again"), 1);
}

// URL and Email are variants of the letter page and are remembered; the symbol and number pages do
// not replace them. So URL, then Symbol, then ABC ends on URL again.
TEST_F(KeyboardTest, LayoutsSwitchPagesAndBackgroundAndAbcReturnsToTheLastLetterLayout) {
    Present();
    // Reads the size anew at each call, because the layout changes it: 1250 wide for letters and
    // symbols, 610 for numbers.
    auto bgSize = [&] { return keyboard->bg->rectTransform()->sizeDelta(); };
    keyboard->ActivateSpecificKeyboard(LayoutType::URL);
    EXPECT_EQ(keyboard->lastKeyboardLayout(), LayoutType::URL);
    EXPECT_FALSE(Shown("AlphaKeyboard/AlphaSubKeys"));
    keyboard->ActivateSpecificKeyboard(LayoutType::Symbol);
    EXPECT_FALSE(Shown("AlphaKeyboard"));
    EXPECT_EQ(bgSize(), glm::vec2(1250, 335));
    Press("SymbolKeyboard/ABC");
    EXPECT_TRUE(Shown("AlphaKeyboard"));
    EXPECT_EQ(keyboard->lastKeyboardLayout(), LayoutType::URL);

    keyboard->ActivateSpecificKeyboard(LayoutType::Email);
    Press("AlphaKeyboard/Numeric");
    RunFrames(1);  // the number page's keys start on its first frame shown
    EXPECT_TRUE(Shown("NumericKeyboard"));
    EXPECT_FALSE(Shown("AlphaKeyboard"));
    EXPECT_EQ(bgSize(), glm::vec2(610, 335));
    Press("NumericKeyboard/ABC");
    EXPECT_EQ(keyboard->lastKeyboardLayout(), LayoutType::Email);
    EXPECT_EQ(bgSize(), glm::vec2(1250, 335));
}

// Caps lock also counts as shifted, so a locked row expects both flags. A Shift press while locked
// clears both, which is why CapsLock, Shift, a gives a small a. A shifted comma stays a comma but
// still uses up the shift.
TEST_F(KeyboardTest, ShiftIsOneShotAndCapsLockHoldsIt) {
    Present();
    struct Case {
        const char* name;
        std::vector<const char*> presses;
        std::string text;
        bool shifted;
        bool capsLocked;
    };
    const Case cases[] = {
        {"plain", {"AlphaKeyboard/a"}, "a", false, false},
        {"shift types one capital", {"AlphaKeyboard/Shift", "AlphaKeyboard/a", "AlphaKeyboard/b"}, "Ab", false, false},
        {"shift with no shift value", {"AlphaKeyboard/Shift", "AlphaKeyboard/AlphaSubKeys/Comma"}, ",", false, false},
        {"caps lock holds", {"AlphaKeyboard/CapsLock", "AlphaKeyboard/a", "AlphaKeyboard/b"}, "AB", true, true},
        {"shift ends caps lock",
         {"AlphaKeyboard/CapsLock", "AlphaKeyboard/Shift", "AlphaKeyboard/a"},
         "a",
         false,
         false},
        {"caps lock twice", {"AlphaKeyboard/CapsLock", "AlphaKeyboard/CapsLock", "AlphaKeyboard/a"}, "a", false, false},
    };
    for (const Case& c : cases) {
        // Clear has to drop the shift state as well as the text. The row after "caps lock holds"
        // begins with CapsLock; a lock left over would be switched off by it, Shift would then
        // switch shift on, and the row would type A instead of a.
        keyboard->Clear();
        for (const char* press : c.presses) Press(press);
        EXPECT_EQ(field->text(), c.text) << c.name;
        EXPECT_EQ(keyboard->IsShifted(), c.shifted) << c.name;
        EXPECT_EQ(keyboard->IsCapsLocked(), c.capsLocked) << c.name;
    }
}

// A frame runs after each change before the labels and highlights are read. Shift(false) is
// expected to end the caps lock as well, and the symbol page's back button follows the same state.
TEST_F(KeyboardTest, KeyLabelsAndHighlightsFollowTheShiftState) {
    Present();
    Engine::Text* label = ValueKey("AlphaKeyboard/q")->m_Text.Get();
    Engine::Image* caps = Object("AlphaKeyboard/CapsLock/Highlight")->GetComponent<Engine::Image>();
    Engine::Button* back = Object("SymbolKeyboard/PageBck")->GetComponent<Engine::Button>();
    EXPECT_EQ(label->text(), "q");
    keyboard->CapsLock(true);
    RunFrames(1);
    EXPECT_EQ(label->text(), "Q");
    EXPECT_TRUE(caps->enabled());
    EXPECT_TRUE(back->interactable());
    keyboard->Shift(false);
    RunFrames(1);
    EXPECT_EQ(label->text(), "q");
    EXPECT_FALSE(caps->enabled());
    EXPECT_FALSE(back->interactable());
}

TEST_F(KeyboardTest, TypingInsertsAtTheCaretAndReportsTheCaret) {
    Present("ac");
    // Puts the caret between a and c, so b lands at index 1 and the caret moves on to 2.
    keyboard->UpdateCaretPosition(1);
    events.clear();
    Press("AlphaKeyboard/b");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(field->caretPosition(), 2);
    EXPECT_EQ(keyboard->caretPosition(), 2);
    ASSERT_FALSE(events.empty());
    // Just the first and last events are pinned: the text is reported before the final caret, and
    // other reports may lie between them.
    EXPECT_EQ(events.front(), "text:abc");
    EXPECT_EQ(events.back(), "caret:2");
}

TEST_F(KeyboardTest, AFullLineRefusesTypedKeysAndKeepsItsEnd) {
    Present("1234567890");
    // The ten characters already fill this limit, so c, the space and the tab are refused rather
    // than pushing the final 0 out.
    field->SetCharacterLimit(10);
    keyboard->UpdateCaretPosition(5);
    events.clear();
    Press("AlphaKeyboard/c");
    keyboard->Space();
    keyboard->Tab();
    EXPECT_EQ(field->text(), "1234567890");
    EXPECT_EQ(field->caretPosition(), 5);
    EXPECT_EQ(Count("text:1234567890"), 0) << "nothing changed, so nothing is reported";
    field->SetCharacterLimit(11);
    keyboard->Space();
    EXPECT_EQ(field->text(), "12345 67890") << "one place left takes one character";
}

// At the start, Backspace deletes nothing yet still reports the caret, while a caret move that is
// blocked at either end reports nothing at all.
TEST_F(KeyboardTest, BackspaceAndCaretMovesAtTheEnds) {
    Present("ab");
    keyboard->UpdateCaretPosition(0);
    events.clear();
    keyboard->Backspace();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(events, std::vector<std::string>{"caret:0"});

    events.clear();
    keyboard->MoveCaretLeft();
    EXPECT_TRUE(events.empty());
    keyboard->UpdateCaretPosition(2);
    events.clear();
    keyboard->MoveCaretRight();
    EXPECT_TRUE(events.empty());

    field->SetText("abcd");
    // Anchor 1 and focus 3 select "bc", so one Backspace removes both letters and leaves the caret
    // where the selection began.
    field->SetSelectionAnchorPosition(1);
    field->SetSelectionFocusPosition(3);
    events.clear();
    keyboard->Backspace();
    EXPECT_EQ(field->text(), "ad");
    EXPECT_EQ(field->caretPosition(), 1);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.back(), "caret:1") << "reported twice: with the recorded caret, then with the field's";
    EXPECT_EQ(events[events.size() - 2].substr(0, 6), "caret:");
}

// The order matters to listeners: the close clears the line, so the text can be read on submit but
// no longer after the close.
TEST_F(KeyboardTest, EnterSubmitsBeforeClosingOrTypesANewline) {
    Present("x");
    Press("AlphaKeyboard/Enter");
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "submitted");
    EXPECT_EQ(events[1], "closed");
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(field->text(), "") << "a close clears the line";

    keyboard->SubmitOnEnter = false;
    field->SetLineType(VadevFramework::LineType::MultiLineNewline);
    Present("x");
    Press("AlphaKeyboard/Enter");
    EXPECT_EQ(field->text(), "x\n");
    EXPECT_TRUE(root->activeSelf());
}

// Fifty frames of 0.02 s make one second. The keys are pressed at 10 s and 24 s, and the keyboard
// is still shown at 24 s and 38 s because 14 s have passed since the last press. At 40 s it is 16
// s, and the keyboard has closed itself once.
TEST_F(KeyboardTest, ItClosesFifteenSecondsAfterTheLastKeyPress) {
    Present();
    RunFrames(10 * 50, 0.02f);  // 10 s
    Press("AlphaKeyboard/a");
    RunFrames(14 * 50, 0.02f);
    EXPECT_TRUE(root->activeSelf());
    Press("AlphaKeyboard/Shift");  // a function key restarts the time too
    RunFrames(14 * 50, 0.02f);
    EXPECT_TRUE(root->activeSelf());
    RunFrames(2 * 50, 0.02f);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(Count("closed"), 1);
}

TEST_F(KeyboardTest, DictateAndUnassignedKeysAreLoggedAndChangeNothing) {
    Present("ab");
    // One key is given three functions in turn, which works because a click reads the function at
    // the time of the press.
    KeyboardKeyFunc* key = FuncKey("AlphaKeyboard/Space");
    NimboTest::LogCapture log;
    key->m_ButtonFunction = Function::Dictate;
    Press("AlphaKeyboard/Space");
    // A value outside the enum is logged as its number, where Dictate is logged by name. UNDEFINED
    // takes another path with its own message.
    key->m_ButtonFunction = static_cast<Function>(99);
    Press("AlphaKeyboard/Space");
    key->m_ButtonFunction = Function::UNDEFINED;
    Press("AlphaKeyboard/Space");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_TRUE(log.Contains(
        "## Uni Error ## Cls:Keyboard Func:FunctionKey Key:Space Info:no action for the function Dictate"));
    EXPECT_TRUE(
        log.Contains("## Uni Error ## Cls:Keyboard Func:FunctionKey Key:Space Info:no action for the function 99"));
    EXPECT_TRUE(log.Contains("The Space key on this keyboard hasn't been assigned a function."));
}

TEST_F(KeyboardTest, CloseRestoresThePoseAndLiftsTheLimit) {
    const glm::vec3 start = root->transform()->position();
    Present();
    // The field is reused by later presentations, so a limit set for this one must be back at 0
    // after the close.
    field->SetCharacterLimit(10);
    Engine::GameObject* spawn = Engine::GameObject::Create("Spawn");
    spawn->transform()->SetPosition({1, 2, 3});
    keyboard->LocateKeyboard(*spawn->transform());
    EXPECT_EQ(root->transform()->position(), glm::vec3(1, 2, 3));
    keyboard->Close();
    EXPECT_EQ(root->transform()->position(), start);
    EXPECT_EQ(field->characterLimit(), 0);
}

TEST_F(KeyboardTest, ScaleFollowsDistanceAndAnEmptyRangeIsAStep) {
    Engine::GameObject* camera = Engine::GameObject::Create("Camera");
    // The camera is left at the origin, so a keyboard placed at {0, 0, d} is d away from it.
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    Present();
    struct Case {
        float minScale, maxScale, minDistance, maxDistance, distance, scale;
    };
    // For scales 1 to 2 over distances 1 to 3, distance 2 is halfway and gives 1 + 0.5 * 1 = 1.5,
    // while 10 and 0 are held at 2 and 1. With both distances at 2 there is no range to divide by:
    // below 2 gives the smaller scale, from 2 on the larger.
    const Case cases[] = {
        {1, 1, 0.25f, 3.5f, 2, 1}, {1, 2, 1, 3, 2, 1.5f}, {1, 2, 1, 3, 10, 2},
        {1, 2, 1, 3, 0, 1},        {1, 2, 2, 2, 1, 1},    {1, 2, 2, 2, 2, 2},
    };
    for (const Case& c : cases) {
        keyboard->SetScaleSizeValues(c.minScale, c.maxScale, c.minDistance, c.maxDistance);
        keyboard->RepositionKeyboard({0, 0, c.distance}, 0);
        EXPECT_FLOAT_EQ(root->transform()->localScale().x, c.scale) << c.distance;
        // Dividing by the empty range would give a value that is not finite and spread it into the
        // transform.
        EXPECT_TRUE(std::isfinite(root->transform()->localScale().y));
    }
    // Turned to face the viewer: its front (−forward) points at the camera.
    keyboard->RepositionKeyboard({0, 0, 2}, 0);
    EXPECT_NEAR(root->transform()->forward().z, 1, 1e-5);
}

}  // namespace
}  // namespace KeyboardModule
