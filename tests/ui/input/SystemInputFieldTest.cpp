/*
 * Tests the editing rules of the input field: filtering of assigned text, content type presets,
 * focus, key commands, clipboard, input method composition, scrolling and caret blinking. Most
 * tests set the text, activate the field, feed key events and then compare the text with the
 * anchor and focus positions. Focus takes effect on a frame after the request, so typing comes
 * after activation. Positions count code points and, during a composition, include the composed
 * characters.
 */
#include "ui/input/SystemInputField.h"

#include <gtest/gtest.h>

#include "InputFieldFixture.h"
#include "engine/core/PlatformTraits.h"
#include "engine/input/Clipboard.h"
#include "engine/input/InputMethod.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::EventModifiers;
using Engine::KeyCode;
using SystemInputFieldTest = NimboTest::InputFieldTest<SystemInputField>;

// The listener is added after the first SetText, so it sees just the second one. It reads the old
// caret, 2, because listeners run before the caret moves to the end, 5. Both texts have five
// characters, so 2 is a valid position in either.
TEST_F(SystemInputFieldTest, SettingTextMovesTheCaretToTheEndAfterTheChangeAndLogsIt) {
    field->SetText("abcde");
    field->SetCaretPosition(2);
    // -1 cannot be a caret position, so it would show that the listener had not run.
    int caretAtChange = -1;
    field->onValueChanged().AddListener([&](const std::string&) { caretAtChange = field->caretPosition(); });
    NimboTest::LogCapture log;
    field->SetText("vwxyz");
    EXPECT_EQ(caretAtChange, 2);
    EXPECT_EQ(field->selectionAnchorPosition(), 5);
    EXPECT_EQ(field->selectionFocusPosition(), 5);
    EXPECT_TRUE(log.Contains("set caretpos:5"));
    EXPECT_EQ(label->text(), "vwxyz");
}

TEST_F(SystemInputFieldTest, TheTextSetterAppliesLimitLineTypeAndValidation) {
    struct Case {
        ContentType content;
        LineType line;
        int limit;
        std::string in;
        std::string out;
    };
    // A limit of 0 means no limit. Validation drops single characters and keeps the rest: "1.2.3"
    // loses its second point, "-1-2" the minus that is not in front, and "a@b@c..d.e" the second @
    // and the doubled dot. Names get a capital at the start of each word and small letters after
    // it, and a double space becomes one.
    const Case cases[] = {
        {ContentType::Standard, LineType::SingleLine, 3, "abcdef", "abc"},
        {ContentType::Standard, LineType::SingleLine, 0, "a\tb\nc", "abc"},
        {ContentType::Standard, LineType::MultiLineNewline, 0, "a\tb\nc", "a\tb\nc"},
        {ContentType::Standard, LineType::SingleLine, 0, std::string("a\0b", 3), "ab"},
        {ContentType::DecimalNumber, LineType::SingleLine, 0, "1.2.3", "1.23"},
        {ContentType::IntegerNumber, LineType::SingleLine, 0, "-1-2", "-12"},
        {ContentType::IntegerNumber, LineType::SingleLine, 2, "1234", "12"},
        {ContentType::Alphanumeric, LineType::SingleLine, 0, "a-b_c 9!", "abc9"},
        {ContentType::Name, LineType::SingleLine, 0, "hello world", "Hello World"},
        {ContentType::Name, LineType::SingleLine, 0, "mARY o'neil  x''y", "Mary O'neil Xy"},
        {ContentType::EmailAddress, LineType::SingleLine, 0, "a@b@c..d.e", "a@bc.d.e"},
        {ContentType::EmailAddress, LineType::SingleLine, 0, "x y+z~", "xy+z~"},
        {ContentType::Pin, LineType::SingleLine, 0, "12a3", "123"},
    };
    for (const Case& c : cases) {
        // Emptied first so that the new settings do not meet the previous case's text. The content
        // type comes after the line type because some content types force a single line.
        field->SetText("");
        field->SetLineType(c.line);
        field->SetContentType(c.content);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.in);
        EXPECT_EQ(field->text(), c.out) << c.in;
    }
}

// Each content type is a preset for line type, input type, keyboard and validation. Standard and
// Autocorrected leave the line type as it was; the other rows force a single line.
TEST_F(SystemInputFieldTest, ContentTypesSetTheirRow) {
    struct Case {
        ContentType content;
        LineType line;
        InputType input;
        int keyboard;
        CharacterValidation validation;
    };
    const Case cases[] = {
        {ContentType::Standard, LineType::MultiLineNewline, InputType::Standard, 0, CharacterValidation::None},
        {ContentType::Autocorrected, LineType::MultiLineNewline, InputType::AutoCorrect, 0, CharacterValidation::None},
        {ContentType::IntegerNumber, LineType::SingleLine, InputType::Standard, 4, CharacterValidation::Integer},
        {ContentType::DecimalNumber, LineType::SingleLine, InputType::Standard, 2, CharacterValidation::Decimal},
        {ContentType::Alphanumeric, LineType::SingleLine, InputType::Standard, 1, CharacterValidation::Alphanumeric},
        {ContentType::Name, LineType::SingleLine, InputType::Standard, 6, CharacterValidation::Name},
        {ContentType::EmailAddress, LineType::SingleLine, InputType::Standard, 7, CharacterValidation::EmailAddress},
        {ContentType::Password, LineType::SingleLine, InputType::Password, 0, CharacterValidation::None},
        {ContentType::Pin, LineType::SingleLine, InputType::Password, 4, CharacterValidation::Integer},
    };
    for (const Case& c : cases) {
        // Starting from multi-line makes a forced change to a single line visible; otherwise the
        // previous row's value could pass for it.
        field->SetContentType(ContentType::Standard);
        field->SetLineType(LineType::MultiLineNewline);
        field->SetContentType(c.content);
        EXPECT_EQ(field->lineType(), c.line) << Engine::EnumToString(c.content);
        EXPECT_EQ(field->inputType(), c.input) << Engine::EnumToString(c.content);
        EXPECT_EQ(field->keyboardType(), c.keyboard) << Engine::EnumToString(c.content);
        EXPECT_EQ(field->characterValidation(), c.validation) << Engine::EnumToString(c.content);
    }
    field->SetContentType(ContentType::Standard);
    // Capturing starts after the loop, so the one warning comes from SetKeyboardType. Changing a
    // single value by hand breaks the preset, and the content type turns to Custom.
    NimboTest::LogCapture log;
    field->SetKeyboardType(8);
    EXPECT_EQ(field->keyboardType(), 8);
    EXPECT_EQ(field->contentType(), ContentType::Custom);
    EXPECT_EQ(log.Texts(Engine::LogType::Warning).size(), 1u);
}

TEST_F(SystemInputFieldTest, ActivationWaitsForTheNextLateFrameAndEscapeRestoresTheText) {
    field->SetText("start");
    field->ActivateInputField();
    // ActivateInputField just records the request; the focus arrives with the frame below.
    EXPECT_FALSE(field->isFocused());
    RunFrames(1);
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(Engine::EventSystem::current()->currentSelectedGameObject(), field->gameObject());
    // Both events go in together: the "!" is typed first, then Escape throws it away. The end-edit
    // listener gets the restored text, and gets it once.
    Type({Char(U'!'), Key(KeyCode::Escape)});
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(field->wasCanceled());
    EXPECT_EQ(field->text(), "start");
    EXPECT_EQ(ends, std::vector<std::string>{"start"});
}

// Each row gives the text, the anchor and focus before the keys, and the same three values after
// them. Anchor and focus are equal when nothing is selected.
TEST_F(SystemInputFieldTest, KeyCommands) {
    struct Case {
        const char* name;
        std::string text;
        int anchor;
        int focus;
        std::vector<Engine::KeyEvent> keys;
        std::string result;
        int resultAnchor;
        int resultFocus;
    };
    const auto ctrl = EventModifiers::Control;
    const auto shift = EventModifiers::Shift;
    // An arrow without shift collapses a selection to the end it points at, whichever way it was
    // made: from anchor 3 and focus 1, Right gives 3. Select all puts the anchor at the end and
    // the focus at 0. In "one two three" the words start at 0, 4 and 8, so a word step right from
    // 0 gives 4 and left from 9 gives 8.
    const Case cases[] = {
        {"backspace", "abc", 2, 2, {Key(KeyCode::Backspace)}, "ac", 1, 1},
        {"backspace at 0", "abc", 0, 0, {Key(KeyCode::Backspace)}, "abc", 0, 0},
        {"backspace selection", "abcd", 1, 3, {Key(KeyCode::Backspace)}, "ad", 1, 1},
        {"delete", "abc", 1, 1, {Key(KeyCode::Delete)}, "ac", 1, 1},
        {"delete at end", "abc", 3, 3, {Key(KeyCode::Delete)}, "abc", 3, 3},
        {"home", "abc", 2, 2, {Key(KeyCode::Home)}, "abc", 0, 0},
        {"shift end", "abc", 1, 1, {Key(KeyCode::End, 0, shift)}, "abc", 1, 3},
        {"select all", "abc", 1, 1, {Key(KeyCode::A, U'a', ctrl)}, "abc", 3, 0},
        {"left", "abc", 2, 2, {Key(KeyCode::LeftArrow)}, "abc", 1, 1},
        {"left collapses", "abcd", 1, 3, {Key(KeyCode::LeftArrow)}, "abcd", 1, 1},
        {"right collapses", "abcd", 3, 1, {Key(KeyCode::RightArrow)}, "abcd", 3, 3},
        {"shift right", "abc", 1, 1, {Key(KeyCode::RightArrow, 0, shift)}, "abc", 1, 2},
        {"word right", "one two three", 0, 0, {Key(KeyCode::RightArrow, 0, ctrl)}, "one two three", 4, 4},
        {"word left", "one two three", 9, 9, {Key(KeyCode::LeftArrow, 0, ctrl)}, "one two three", 8, 8},
        {"up on one line", "abc", 2, 2, {Key(KeyCode::UpArrow)}, "abc", 0, 0},
        {"down on one line", "abc", 1, 1, {Key(KeyCode::DownArrow)}, "abc", 3, 3},
        {"typed", "ac", 1, 1, {Char(U'b')}, "abc", 2, 2},
        {"typed over selection", "abcd", 1, 3, {Char(U'x')}, "axd", 2, 2},
        {"return on one line", "ab", 1, 1, {Key(KeyCode::Return, U'\n')}, "ab", 1, 1},
        {"tab on one line", "ab", 1, 1, {Key(KeyCode::Tab, U'\t')}, "ab", 1, 1},
        {"delete char", "ab", 1, 1, {Char(127)}, "ab", 1, 1},
        {"ctrl with shift types", "ab", 2, 2, {Key(KeyCode::A, U'A', ctrl | shift)}, "abA", 3, 3},
    };
    for (const Case& c : cases) {
        field->DeactivateInputField();
        field->SetText(c.text);
        Activate();
        // Set after SetText, which moves both positions to the end of the text.
        field->SetSelectionAnchorPosition(c.anchor);
        field->SetSelectionFocusPosition(c.focus);
        for (const Engine::KeyEvent& key : c.keys) Engine::KeyEventQueue::Push(key);
        Engine::BaseEventData data;
        // Called directly, without a frame, to work through the events queued above.
        field->OnUpdateSelected(data);
        EXPECT_EQ(field->text(), c.result) << c.name;
        EXPECT_EQ(field->selectionAnchorPosition(), c.resultAnchor) << c.name;
        EXPECT_EQ(field->selectionFocusPosition(), c.resultFocus) << c.name;
        // None of these keys ends the edit, not even Return on a single line.
        EXPECT_TRUE(field->isFocused()) << c.name;
    }
}

TEST_F(SystemInputFieldTest, ReturnInsertsALineFeedOnlyInMultiLineNewline) {
    for (LineType line : {LineType::SingleLine, LineType::MultiLineSubmit, LineType::MultiLineNewline}) {
        field->DeactivateInputField();
        field->SetLineType(line);
        field->SetText("ab");
        Activate();
        // Return carries a carriage return and the keypad's Enter a line feed; in the multi-line
        // newline type both are stored as a line feed. The other two types insert nothing and keep
        // the focus.
        Type({Key(KeyCode::Return, U'\r'), Key(KeyCode::KeypadEnter, U'\n')});
        EXPECT_EQ(field->text(), line == LineType::MultiLineNewline ? "ab\n\n" : "ab") << Engine::EnumToString(line);
        EXPECT_TRUE(field->isFocused());
    }
}

TEST_F(SystemInputFieldTest, TheClipboardCopiesCutsAndPastesButNeverAPassword) {
    field->SetText("hello");
    Activate();
    field->SetSelectionAnchorPosition(1);
    // Positions 1 to 4 of "hello" select "ell". The cut leaves "ho", and pasting at 2 gives
    // "hoell".
    field->SetSelectionFocusPosition(4);
    Type({Key(KeyCode::C, U'c', EventModifiers::Control)});
    EXPECT_EQ(Engine::Clipboard::systemCopyBuffer(), "ell");
    Type({Key(KeyCode::X, U'x', EventModifiers::Control)});
    EXPECT_EQ(field->text(), "ho");
    field->SetCaretPosition(2);
    Type({Key(KeyCode::V, U'v', EventModifiers::Control)});
    EXPECT_EQ(field->text(), "hoell");

    field->SetContentType(ContentType::Password);
    field->SetText("secret");
    field->SetSelectionAnchorPosition(0);
    field->SetSelectionFocusPosition(6);
    Type({Key(KeyCode::C, U'c', EventModifiers::Control)});
    // Copying from a password field also removes the earlier "ell" from the buffer, so a later
    // paste cannot bring it back.
    EXPECT_EQ(Engine::Clipboard::systemCopyBuffer(), "");
    EXPECT_EQ(label->text(), "******");
}

// With Android's traits, characters and paste from key events are ignored, but moving and deleting
// still work. From the end of "abc", Left goes to 2 and Backspace removes the "b".
TEST_F(SystemInputFieldTest, OnASystemKeyboardPlatformTypedCharactersAndPasteChangeNothing) {
    Engine::PlatformTraits::Set(Engine::PlatformTraits::Defaults(Engine::RuntimePlatform::Android));
    field->SetText("abc");
    Activate();
    Engine::Clipboard::SetSystemCopyBuffer("zz");
    Type({Char(U'x'), Key(KeyCode::V, U'v', EventModifiers::Control)});
    EXPECT_EQ(field->text(), "abc");
    Type({Key(KeyCode::LeftArrow), Key(KeyCode::Backspace)});
    EXPECT_EQ(field->text(), "ac");
}

// Selecting another object does not end the edit by itself, even after two frames in which the
// field could react.
TEST_F(SystemInputFieldTest, AFocusedFieldStaysFocusedWhenTheSelectionMovesAway) {
    Activate();
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    Engine::EventSystem::current()->SetSelectedGameObject(other);
    RunFrames(2);
    EXPECT_TRUE(field->isFocused());
}

TEST_F(SystemInputFieldTest, TypingStopsAtTheLimitAndTheMaximumLength) {
    field->SetCharacterLimit(2);
    Activate();
    Type({Char(U'a'), Char(U'b'), Char(U'c')});
    EXPECT_EQ(field->text(), "ab");
    // Without a character limit the fixed maximum still applies, so the extra "y" is refused. The
    // field kept its focus, so it needs no new activation.
    field->SetCharacterLimit(0);
    field->SetText(std::string(SystemInputField::k_MaxTextLength, 'x'));
    Type({Char(U'y')});
    EXPECT_EQ(field->textCodePoints().size(), static_cast<size_t>(SystemInputField::k_MaxTextLength));
}

TEST_F(SystemInputFieldTest, PositionsCountCodePoints) {
    field->SetText("h\xC3\xA9llo \xF0\x9F\x98\x80");  // "héllo 😀"
    // Seven code points, though the UTF-8 text is 11 bytes long: é takes two and the emoji four.
    // Backspace must therefore remove all four bytes of the emoji at once.
    EXPECT_EQ(field->caretPosition(), 7);
    Activate();
    Type({Key(KeyCode::Backspace), Char(U'\u00FC')});
    EXPECT_EQ(field->text(), "h\xC3\xA9llo \xC3\xBC");
}

TEST_F(SystemInputFieldTest, ACompositionStringCountsInTheInternalPositionsAndTheLabel) {
    field->SetText("ab");
    Activate();
    field->SetCaretPosition(1);
    Engine::InputMethod::SetCompositionString("xy");
    // Caret 1 plus the two composed characters gives 3.
    EXPECT_EQ(field->caretPosition(), 3);
    field->SetCaretPosition(0);  // ignored while composing
    EXPECT_EQ(field->caretPosition(), 3);
    // Rebuilds the label at once, without a frame. The composition appears at the caret, between
    // "a" and "b".
    field->ForceLabelUpdate();
    EXPECT_EQ(label->text(), "axyb");
}

TEST_F(SystemInputFieldTest, ALongSingleLineShowsTheCharactersAroundTheCaret) {
    // An ideograph is 20 wide at size 20 (the font's em): 20 fit the label.
    const auto ideographs = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "\u4F60";
        return text;
    };
    field->SetText(ideographs(100));
    Activate();
    EXPECT_EQ(field->drawEnd(), 100);
    // With the caret at 100 the shown range is 80 to 100; Home moves it to 0 to 20. The range
    // keeps its length and follows the caret.
    EXPECT_EQ(field->drawEnd() - field->drawStart(), 20);
    EXPECT_EQ(label->text(), ideographs(20));
    Type({Key(KeyCode::Home)});
    EXPECT_EQ(field->drawStart(), 0);
    EXPECT_EQ(label->text(), ideographs(20));
}

TEST_F(SystemInputFieldTest, TheCaretBlinksOnTheRealClock) {
    // The caret shows in the first half of each period and hides in the second: 0.67 s falls in
    // the hidden half, 1.17 s in the visible half of the next period.
    field->SetCaretBlinkRate(1);  // one second per period
    Activate();
    EXPECT_TRUE(field->caretVisible());
    RunFrames(40);  // 0.67 s
    EXPECT_FALSE(field->caretVisible());
    RunFrames(30);  // 1.17 s
    EXPECT_TRUE(field->caretVisible());
}

}  // namespace
}  // namespace VadevFramework
