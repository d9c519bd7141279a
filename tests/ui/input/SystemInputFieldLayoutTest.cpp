/*
 * Tests the parts of the input field that depend on where characters lie: the caret and selection
 * rectangles, pressing, dragging, moving between lines and the range of text shown. Text starts at
 * the label's left edge, x = -200, and its top, y = 20, so with ideographs 20 wide each expected
 * position can be worked out by hand. Frames are run where the field has to redraw or scroll.
 */
#include "ui/input/SystemInputField.h"

#include <gtest/gtest.h>

#include <string>

#include "InputFieldFixture.h"
#include "engine/core/Transform.h"

namespace VadevFramework {
namespace {

using Engine::KeyCode;
// The label is 400 x 40 around its object's origin; an ideograph is 20 wide
// (the font's em at size 20).
using SystemInputFieldLayoutTest = NimboTest::InputFieldTest<SystemInputField>;

// `count` ideographs `ideograph`.
std::string Ideographs(int count, const char* ideograph = "\u4F60") {
    std::string text;
    for (int i = 0; i < count; ++i) text += ideograph;
    return text;
}

TEST_F(SystemInputFieldLayoutTest, TheCaretObjectBesideTheLabelDrawsTheCaretOrTheSelection) {
    field->SetText(Ideographs(4));
    Activate();
    RunFrames(1);
    InputFieldCaret* caret = field->caretRenderer();
    ASSERT_TRUE(caret);
    EXPECT_EQ(caret->gameObject()->name(), "Field Input Caret");
    EXPECT_EQ(caret->transform()->parent(), field->transform());
    EXPECT_EQ(field->transform()->GetChild(0), caret->transform()) << "the first child of the label's parent";
    ASSERT_EQ(caret->quads().size(), 1u);
    // Four ideographs end at -200 + 4 * 20 = -120. The caret is 1 wide and fills the top line,
    // from y 0 to 20.
    EXPECT_EQ(caret->quads()[0].rect, Engine::Rect::MinMax({-120, 0}, {-119, 20})) << "after the fourth ideograph";

    field->SetSelectionAnchorPosition(1);
    field->SetSelectionFocusPosition(3);
    RunFrames(1);
    ASSERT_EQ(caret->quads().size(), 1u);
    // The selection covers characters 1 and 2: from -200 + 20 = -180 to -200 + 60 = -140. Its
    // single quad replaces the caret's.
    EXPECT_EQ(caret->quads()[0].rect, Engine::Rect::MinMax({-180, 0}, {-140, 20}));
    EXPECT_EQ(caret->quads()[0].color, field->selectionColor());

    field->DeactivateInputField();
    RunFrames(1);
    EXPECT_TRUE(caret->quads().empty());
}

TEST_F(SystemInputFieldLayoutTest, APressOnAFocusedFieldPutsTheCaretAtTheNearestEdge) {
    field->SetText("aaaa");
    Activate();
    struct Case {
        float x;
        int caret;
    };
    // The presses fall 1, 12 and 24 units from the left edge, and each goes to the closest gap
    // between letters. The last one lies beyond the text and gives its end, 4.
    for (Case c : {Case{-199, 0}, Case{-188, 1}, Case{-176, 2}, Case{150, 4}}) {
        Engine::PointerEventData press;
        press.pointerCurrentRaycast.worldPosition = {c.x, 0, 0};
        field->OnPointerDown(press);
        EXPECT_EQ(field->caretPosition(), c.caret) << c.x;
        // A press has to move the anchor along with the focus, or the previous case's position
        // would stay behind as a selection.
        EXPECT_FALSE(field->hasSelection());
    }
}

TEST_F(SystemInputFieldLayoutTest, ADragPastTheLabelScrollsTheSelectionOnTheRealClock) {
    field->SetText(Ideographs(100));
    Activate();
    // SetText left the caret at the end; Home brings the first 20 characters into view, so the
    // drag starts from position 0.
    Type({Key(KeyCode::Home)});
    Engine::PointerEventData drag;
    drag.pointerCurrentRaycast.worldPosition = {250, 0, 0};  // right of the label
    field->OnBeginDrag(drag);
    field->OnDrag(drag);
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->selectionFocusPosition(), 20) << "the end of the shown characters";
    // No further drag event is sent: the scrolling goes on with the frames alone until OnEndDrag.
    RunFrames(6, 0.05f);  // one step every 0.05 s
    const int scrolled = field->selectionFocusPosition();
    EXPECT_GE(scrolled, 25);
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    field->OnEndDrag(drag);
    RunFrames(6, 0.05f);
    EXPECT_EQ(field->selectionFocusPosition(), scrolled);
}

TEST_F(SystemInputFieldLayoutTest, UpAndDownInAMultiLineFieldKeepTheColumn) {
    // Raised from 40 to 200 so that all three lines, 20 high each, fit at once.
    static_cast<Engine::RectTransform*>(label->transform())->SetSizeDelta({400, 200});
    field->SetLineType(LineType::MultiLineNewline);
    field->SetText(Ideographs(4) + "\n" + Ideographs(2, "\u597D") + "\n" + Ideographs(6, "\u4E16"));
    Activate();
    struct Case {
        int from;
        KeyCode key;
        int to;
    };
    // The lines hold positions 0-3, 5-6 and 8-13, with line feeds at 4 and 7 and the end at 14.
    // From 2, Down wants column 2 of the second line, which has just two characters, so it stops
    // at 7, before the line feed.
    const Case cases[] = {
        {2, KeyCode::DownArrow, 7},                              // past the short line's last character: its end
        {6, KeyCode::UpArrow, 1},                                // the character at the same column
        {10, KeyCode::UpArrow, 7},    {1, KeyCode::UpArrow, 0},  // the first line goes to the start
        {10, KeyCode::DownArrow, 14},                            // the last line goes to the end
    };
    for (const Case& c : cases) {
        field->SetCaretPosition(c.from);
        Type({Key(c.key)});
        EXPECT_EQ(field->caretPosition(), c.to) << c.from << " " << Engine::EnumToString(c.key);
    }
}

TEST_F(SystemInputFieldLayoutTest, AMultiLineFieldShowsTheWholeLinesAroundTheCaret) {
    // Set before the text, because a single-line field would drop the line feeds.
    field->SetLineType(LineType::MultiLineNewline);
    field->SetText("one\ntwo\nthree");  // lines of 20 in a label 40 high: two fit
    Activate();
    EXPECT_EQ(label->text(), "two\nthree");
    // Home goes to the start of the whole text; a stop at the start of "three" would give the view
    // no reason to move.
    Type({Key(KeyCode::Home)});
    EXPECT_EQ(label->text(), "one\ntwo") << "a range ends before the line feed that ends its last line";
}

}  // namespace
}  // namespace VadevFramework
