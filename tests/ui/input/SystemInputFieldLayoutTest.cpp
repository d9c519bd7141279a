#include "ui/input/SystemInputField.h"

#include <gtest/gtest.h>

#include "InputFieldFixture.h"
#include "engine/core/Transform.h"

namespace VadevFramework {
namespace {

using Engine::KeyCode;
// The label is 400 x 40 around its object's origin; a letter is 10 wide.
using SystemInputFieldLayoutTest = NimboTest::InputFieldTest<SystemInputField>;

TEST_F(SystemInputFieldLayoutTest, TheCaretObjectBesideTheLabelDrawsTheCaretOrTheSelection) {
    field->SetText("aaaa");
    Activate();
    RunFrames(1);
    InputFieldCaret* caret = field->caretRenderer();
    ASSERT_TRUE(caret);
    EXPECT_EQ(caret->gameObject()->name(), "Field Input Caret");
    EXPECT_EQ(caret->transform()->parent(), field->transform());
    EXPECT_EQ(field->transform()->GetChild(0), caret->transform()) << "the first child of the label's parent";
    ASSERT_EQ(caret->quads().size(), 1u);
    EXPECT_EQ(caret->quads()[0].rect, Engine::Rect::MinMax({-160, 0}, {-159, 20})) << "after the fourth letter";

    field->SetSelectionAnchorPosition(1);
    field->SetSelectionFocusPosition(3);
    RunFrames(1);
    ASSERT_EQ(caret->quads().size(), 1u);
    EXPECT_EQ(caret->quads()[0].rect, Engine::Rect::MinMax({-190, 0}, {-170, 20}));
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
    for (Case c : {Case{-199, 0}, Case{-188, 1}, Case{-176, 2}, Case{150, 4}}) {
        Engine::PointerEventData press;
        press.pointerCurrentRaycast.worldPosition = {c.x, 0, 0};
        field->OnPointerDown(press);
        EXPECT_EQ(field->caretPosition(), c.caret) << c.x;
        EXPECT_FALSE(field->hasSelection());
    }
}

TEST_F(SystemInputFieldLayoutTest, ADragPastTheLabelScrollsTheSelectionOnTheRealClock) {
    field->SetText(std::string(100, 'a'));
    Activate();
    Type({Key(KeyCode::Home)});
    Engine::PointerEventData drag;
    drag.pointerCurrentRaycast.worldPosition = {250, 0, 0};  // right of the label
    field->OnBeginDrag(drag);
    field->OnDrag(drag);
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->selectionFocusPosition(), 40) << "the end of the shown characters";
    RunFrames(6, 0.05f);  // one step every 0.05 s
    const int scrolled = field->selectionFocusPosition();
    EXPECT_GE(scrolled, 45);
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    field->OnEndDrag(drag);
    RunFrames(6, 0.05f);
    EXPECT_EQ(field->selectionFocusPosition(), scrolled);
}

TEST_F(SystemInputFieldLayoutTest, UpAndDownInAMultiLineFieldKeepTheColumn) {
    static_cast<Engine::RectTransform*>(label->transform())->SetSizeDelta({400, 200});
    field->SetLineType(LineType::MultiLineNewline);
    field->SetText("aaaa\nbb\ncccccc");
    Activate();
    struct Case {
        int from;
        KeyCode key;
        int to;
    };
    const Case cases[] = {
        {2, KeyCode::DownArrow, 7},                              // past the short line's last letter: its end
        {6, KeyCode::UpArrow, 1},                                // the letter at the same column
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
    field->SetLineType(LineType::MultiLineNewline);
    field->SetText("one\ntwo\nthree");  // lines of 20 in a label 40 high: two fit
    Activate();
    EXPECT_EQ(label->text(), "two\nthree");
    Type({Key(KeyCode::Home)});
    EXPECT_EQ(label->text(), "one\ntwo") << "a range ends before the line feed that ends its last line";
}

}  // namespace
}  // namespace VadevFramework
