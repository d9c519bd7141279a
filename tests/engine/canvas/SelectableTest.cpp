/*
 * Checks how a Selectable, here a Button, turns pointer, selection and interactable state into one
 * look and shows it on its target graphic. Events change what the control remembers, namely
 * pointer inside, pointer down and selected. The state is picked from that, with disabled ahead of
 * pressed, then selected, highlighted and normal. The look appears as a renderer tint or as a
 * swapped sprite. With a fade duration of 0 it can be read straight after the event, with no frame
 * run.
 */
#include "engine/canvas/Selectable.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// Every look has its own colour; transitions take effect at once.
ColorBlock DistinctColors() {
    ColorBlock colors;
    colors.normalColor = {1, 1, 1, 1};
    colors.highlightedColor = {0.8f, 0.8f, 0.8f, 1};
    colors.pressedColor = {0.6f, 0.6f, 0.6f, 1};
    colors.selectedColor = {0.4f, 0.4f, 0.4f, 1};
    // The alpha differs from the other looks as well, so the comparisons show that the tint
    // carries alpha.
    colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
    colors.colorMultiplier = 1;
    colors.fadeDuration = 0;
    return colors;
}

// Public: the case tables reach into the fixture.
class SelectableTest : public NimboTest::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create<RectTransform>("Root");
        GameObject* object = GameObject::Create<RectTransform>("Button");
        object->transform()->SetParent(root->transform(), false);
        // Added before the button, because the button looks for a graphic on its own object when
        // it wakes.
        image = object->AddComponent<Image>();
        button = object->AddComponent<Button>();
        button->SetColors(DistinctColors());
    }

    GameObject* root = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    // Left as made: the default pointer button is the left one, which the press step below relies
    // on.
    PointerEventData left;
    BaseEventData selection;
};

TEST_F(SelectableTest, TakesItsOwnGraphicAsTargetAtWake) { EXPECT_EQ(button->targetGraphic(), image); }

TEST_F(SelectableTest, PointerAndSelectionEventsPickTheLookAndItsTint) {
    struct Step {
        const char* name;
        std::function<void(SelectableTest&)> event;
        SelectionState state;
        Color tint;
    };
    const ColorBlock colors = DistinctColors();
    // One button goes through all the steps, so their order matters. Selecting during the press
    // still shows Pressed; after the release Selected wins over Highlighted, although the pointer
    // is still inside. Deselecting then brings Highlighted back, and leaving brings Normal.
    const Step steps[] = {
        {"enter", [](SelectableTest& t) { t.button->OnPointerEnter(t.left); }, SelectionState::Highlighted,
         colors.highlightedColor},
        {"press", [](SelectableTest& t) { t.button->OnPointerDown(t.left); }, SelectionState::Pressed,
         colors.pressedColor},
        {"select", [](SelectableTest& t) { t.button->OnSelect(t.selection); }, SelectionState::Pressed,
         colors.pressedColor},
        {"release", [](SelectableTest& t) { t.button->OnPointerUp(t.left); }, SelectionState::Selected,
         colors.selectedColor},
        {"deselect", [](SelectableTest& t) { t.button->OnDeselect(t.selection); }, SelectionState::Highlighted,
         colors.highlightedColor},
        {"exit", [](SelectableTest& t) { t.button->OnPointerExit(t.left); }, SelectionState::Normal,
         colors.normalColor},
        {"right press is not a press",
         [](SelectableTest& t) {
             PointerEventData right;
             right.button = InputButton::Right;
             t.button->OnPointerDown(right);
         },
         SelectionState::Normal, colors.normalColor},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.event(*this);
        EXPECT_EQ(button->currentSelectionState(), step.state);
        EXPECT_EQ(image->rendererColor(), step.tint);
    }
}

TEST_F(SelectableTest, TheTintFadesOverTheBlocksDuration) {
    ColorBlock colors = DistinctColors();
    colors.fadeDuration = 0.2f;
    colors.colorMultiplier = 0.5f;
    button->SetColors(colors);
    // No frame has run since the colours were set, so the tint is still 1 when this fade begins.
    button->OnPointerEnter(left);
    RunFrames(1, 0.1f);
    EXPECT_NEAR(image->rendererColor().r, 0.7f, 1e-5f);  // halfway from 1 to 0.8 * 0.5
    RunFrames(1, 0.1f);
    // The multiplier scales alpha too: 0.8 * 0.5 = 0.4 for the colours and 1 * 0.5 = 0.5 for
    // alpha.
    EXPECT_EQ(image->rendererColor(), (Color{0.4f, 0.4f, 0.4f, 0.5f}));
}

TEST_F(SelectableTest, ANonInteractableControlShowsDisabledAndIgnoresPointerEvents) {
    button->SetInteractable(false);
    EXPECT_EQ(image->rendererColor(), DistinctColors().disabledColor);
    // Black serves as a marker: if the pointer event showed the disabled tint again, the black
    // would be gone.
    image->CrossFadeColor(Color::black(), 0, true, true);
    button->OnPointerEnter(left);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    EXPECT_EQ(image->rendererColor(), Color::black());

    // The enter event changed nothing on screen but was remembered, so the control goes straight
    // to Highlighted.
    button->SetInteractable(true);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Highlighted);
    EXPECT_EQ(image->rendererColor(), DistinctColors().highlightedColor);
}

TEST_F(SelectableTest, ACanvasGroupAboveCanTakeTheControlsInputAway) {
    auto* group = root->AddComponent<CanvasGroup>();
    // The group sits on the parent, yet the button's tint has to change at once, without an event
    // sent to the button.
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(image->rendererColor(), DistinctColors().disabledColor);

    auto* own = button->gameObject()->AddComponent<CanvasGroup>();
    // The group on the button's own object now ends the search upwards, so the root's group no
    // longer counts.
    own->SetIgnoreParentGroups(true);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(image->rendererColor(), DistinctColors().normalColor);

    // A disabled group is passed over together with its ignore setting, so the root's group takes
    // the input away again until it is made interactable itself.
    own->SetEnabled(false);
    EXPECT_FALSE(button->IsInteractable());
    group->SetInteractable(true);
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(SelectableTest, DisablingClearsTheFlagsAndTheTint) {
    button->OnPointerEnter(left);
    button->OnPointerDown(left);
    // Disabled in the middle of a press, with the pointer inside. The graphic goes back to plain
    // white and not to the disabled colour.
    button->SetEnabled(false);
    EXPECT_EQ(image->rendererColor(), Color::white());
    button->SetEnabled(true);
    // No release or exit was sent, so Normal shows that the old press and pointer were forgotten
    // and do not return with enabling.
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Normal);
}

TEST_F(SelectableTest, SpriteSwapShowsTheSpriteOfTheLook) {
    SpriteState sprites;
    // Empty sprites will do, since only the identity of the pointers is compared.
    sprites.highlightedSprite = std::make_shared<Sprite>();
    sprites.pressedSprite = std::make_shared<Sprite>();
    auto own = std::make_shared<Sprite>();
    image->SetSprite(own);
    button->SetTransition(Transition::SpriteSwap);
    button->SetSpriteState(sprites);

    button->OnPointerEnter(left);
    EXPECT_EQ(image->activeSprite(), sprites.highlightedSprite);
    button->OnPointerDown(left);
    EXPECT_EQ(image->activeSprite(), sprites.pressedSprite);
    button->OnPointerUp(left);
    button->OnPointerExit(left);
    // The normal look brings no sprite to swap in, so the image shows the one given to SetSprite,
    // which the swaps left in place.
    EXPECT_EQ(image->activeSprite(), own);
}

}  // namespace
}  // namespace Engine
