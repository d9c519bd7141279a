/*
 * Checks a toggle that colours its text label by the pointer's look while off and by one fixed
 * colour while on. The tests read the label's own color, not the renderer's tint, and the colour
 * is expected at once, without frames.
 */
#include "ui/widgets/ToggleEx.h"

#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Engine::Color;

class ToggleExTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("Tab");
        // Inactive until the label and colours are set, so that waking paints the label with the
        // normal colour.
        object->SetActive(false);
        toggle = object->AddComponent<ToggleEx>();
        Engine::GameObject* child = Engine::GameObject::Create<Engine::RectTransform>("Label");
        child->transform()->SetParent(object->transform(), false);
        label = child->AddComponent<Engine::Text>();
        toggle->SetText(label);
        toggle->SetNormalTextColor(normal);
        toggle->SetHighlightedTextColor(highlighted);
        toggle->SetPressedTextColor(pressed);
        toggle->SetDisabledTextColor(disabled);
        toggle->SetIsOnTextColor(on);
        object->SetActive(true);
    }

    ToggleEx* toggle = nullptr;
    Engine::Text* label = nullptr;
    Engine::PointerEventData left;
    // Five different greys, so a failed check shows which look was applied.
    const Color normal{0.1f, 0.1f, 0.1f, 1};
    const Color highlighted{0.2f, 0.2f, 0.2f, 1};
    const Color pressed{0.3f, 0.3f, 0.3f, 1};
    const Color disabled{0.4f, 0.4f, 0.4f, 1};
    const Color on{0.5f, 0.5f, 0.5f, 1};
};

TEST_F(ToggleExTest, ColoursItsLabelByLookWhileOffAndByItsOnColourWhileOn) {
    EXPECT_EQ(label->color(), normal);
    toggle->OnPointerEnter(left);
    EXPECT_EQ(label->color(), highlighted);
    toggle->OnPointerDown(left);
    EXPECT_EQ(label->color(), pressed);
    toggle->OnPointerClick(left);
    EXPECT_EQ(label->color(), on);
    toggle->OnPointerUp(left);
    toggle->SetInteractable(false);
    EXPECT_EQ(label->color(), on);
    // Turning it off paints the normal colour even though the toggle is not interactable. The
    // disabled colour appears when the look next changes, hence the switch on and off again below.
    toggle->SetIsOn(false);
    EXPECT_EQ(label->color(), normal);
    toggle->SetInteractable(true);
    toggle->SetInteractable(false);
    EXPECT_EQ(label->color(), disabled);
}

TEST_F(ToggleExTest, WithoutALabelNothingIsColoured) {
    toggle->SetText(nullptr);
    toggle->OnPointerEnter(left);
    toggle->SetIsOn(true);
    // The label keeps the colour painted on waking; detaching it does not reset it.
    EXPECT_EQ(label->color(), normal);
}

}  // namespace
}  // namespace VadevFramework
