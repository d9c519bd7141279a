/*
 * Exercises hover effects that change an element's depth, scale, colour, opacity or label. The
 * tests call the pointer handlers directly and then let frames run where an effect is tweened: 30
 * frames bring the tweens used here to their end, 2 or 3 stop in the middle of one. Several tests
 * also switch off the button or the component, to see which changes are held back and which are
 * undone.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "ui/hover/UIOnHover.h"
#include "ui/hover/UIOnHoverImageColor.h"
#include "ui/hover/UIOnHoverMoveZ.h"
#include "ui/hover/UIOnHoverNameActive.h"
#include "ui/hover/UIOnHoverShowHide.h"
#include "ui/hover/UIOnHoverSize.h"

namespace VadevFramework {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// The object is created with a RectTransform, which is what makes the unchecked cast valid.
RectTransform* Rect(const char* name) {
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name)->transform());
}

class HoverLookTest : public NimboTest::EngineTest {
public:
    Engine::PointerEventData pointer;
};

TEST_F(HoverLookTest, UIOnHoverLiftsAndGrowsOnlyAnInteractableElement) {
    RectTransform* rect = Rect("Card");
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    auto* hover = rect->gameObject()->AddComponent<UIOnHover>();
    auto* shown = Rect("Shown")->gameObject()->AddComponent<Engine::CanvasGroup>();
    hover->showGroup = {Engine::Ref<Engine::CanvasGroup>(shown)};
    RunFrames(1);

    button->SetInteractable(false);
    hover->OnPointerEnter(pointer);
    // Frames run although nothing should happen, so that a tween started by mistake would show.
    RunFrames(30);
    EXPECT_EQ(rect->anchoredPosition3D().z, 0);
    // Still the initial alpha: the ignored enter has not touched the group.
    EXPECT_EQ(shown->alpha(), 1);

    button->SetInteractable(true);
    hover->OnPointerEnter(pointer);
    RunFrames(30);
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().z, -20);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1.05f);
    hover->OnPointerExit(pointer);
    RunFrames(30);
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().z, 0);
    EXPECT_FLOAT_EQ(rect->localScale().y, 1);
    EXPECT_EQ(shown->alpha(), 0);
    // A hidden group must also stop catching rays, or it would block what lies behind it while
    // invisible.
    EXPECT_FALSE(shown->blocksRaycasts());
}

TEST_F(HoverLookTest, ImageColorSetsTheHideColourOnExitEvenWhenNotInteractable) {
    RectTransform* rect = Rect("Card");
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    auto* color = rect->gameObject()->AddComponent<UIOnHoverImageColor>();
    button->SetInteractable(false);
    color->OnPointerEnter(pointer);
    // The enter is ignored while the button is not interactable, so the image keeps its initial
    // white.
    EXPECT_EQ(image->color(), Engine::Color::white());
    // The exit works regardless, so an element whose button is switched off during a hover doesn't
    // stay highlighted.
    color->OnPointerExit(pointer);
    EXPECT_EQ(image->color(), (Engine::Color{1, 1, 1, 0.5f}));
    button->SetInteractable(true);
    color->OnPointerEnter(pointer);
    EXPECT_EQ(image->color(), (Engine::Color{1, 1, 1, 1}));
}

TEST_F(HoverLookTest, MoveZWalksTheShortestListAndRestsWhenDisabled) {
    RectTransform* owner = Rect("Row");
    RectTransform* a = Rect("A");
    RectTransform* b = Rect("B");
    RectTransform* c = Rect("C");
    auto* move = owner->gameObject()->AddComponent<UIOnHoverMoveZ>();
    move->m_RectTransform = {Engine::Ref<RectTransform>(a), Engine::Ref<RectTransform>(b),
                             Engine::Ref<RectTransform>(c)};
    // With two hover depths for three rectangles, only the first two pairs are used. C is never
    // moved, not even to its rest depth of 7.
    move->m_HoverZ = {-10, -30};  // the template gave fewer depths than rectangles
    move->m_RestZ = {0, 5, 7};
    move->OnPointerEnter(pointer);
    RunFrames(30);
    EXPECT_FLOAT_EQ(a->anchoredPosition3D().z, -10);
    EXPECT_FLOAT_EQ(b->anchoredPosition3D().z, -30);
    EXPECT_EQ(c->anchoredPosition3D().z, 0);
    move->SetEnabled(false);
    RunFrames(30);
    EXPECT_FLOAT_EQ(a->anchoredPosition3D().z, 0);
    // B started at 0 and ends at 5, so the rest depth comes from the list and not from where the
    // rectangle was.
    EXPECT_FLOAT_EQ(b->anchoredPosition3D().z, 5);
    EXPECT_EQ(c->anchoredPosition3D().z, 0);
}

TEST_F(HoverLookTest, ShowHideWithTweeningEndsEveryGroupInTheTargetState) {
    auto* owner = Rect("Owner")->gameObject()->AddComponent<UIOnHoverShowHide>();
    auto* one = Rect("One")->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* two = Rect("Two")->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* hidden = Rect("Hidden")->gameObject()->AddComponent<Engine::CanvasGroup>();
    // Both groups start invisible, so the tween has a way to go and can be caught between 0 and 1
    // after three frames.
    one->SetAlpha(0);
    two->SetAlpha(0);
    owner->m_IsTween = true;
    owner->m_ShowGroup = {Engine::Ref<Engine::CanvasGroup>(one), Engine::Ref<Engine::CanvasGroup>(two)};
    owner->m_HideGroup = {Engine::Ref<Engine::CanvasGroup>(hidden)};
    owner->OnPointerEnter(pointer);
    RunFrames(3);
    EXPECT_GT(one->alpha(), 0);
    EXPECT_LT(one->alpha(), 1);
    RunFrames(30);
    // Each group in the list has to arrive, not just the first or the last.
    for (Engine::CanvasGroup* group : {one, two}) {
        EXPECT_EQ(group->alpha(), 1);
        EXPECT_TRUE(group->blocksRaycasts());
    }
    EXPECT_EQ(hidden->alpha(), 0);
    EXPECT_FALSE(hidden->blocksRaycasts());

    // Once inactive, the component ignores the exit, and the groups stay as the enter left them.
    owner->SetActive(false);
    owner->OnPointerExit(pointer);
    RunFrames(30);
    EXPECT_EQ(one->alpha(), 1);
}

TEST_F(HoverLookTest, SizeRestsAtTheScaleItWokeWithAndSnapsBackWhenDisabled) {
    RectTransform* rect = Rect("Icon");
    // Set before the component is added, so that 2 and not the default 1 becomes its resting
    // scale.
    rect->SetLocalScale(glm::vec3(2));
    auto* size = rect->gameObject()->AddComponent<UIOnHoverSize>();
    size->SetHoverSize(3);
    size->OnPointerEnter(pointer);
    RunFrames(30);
    EXPECT_FLOAT_EQ(rect->localScale().z, 3);
    size->SetEnabled(false);
    // No frame runs after disabling: the scale has to be back immediately, without a tween.
    EXPECT_FLOAT_EQ(rect->localScale().z, 2);
}

TEST_F(HoverLookTest, SizeDisabledDuringItsTweenStaysAtRest) {
    RectTransform* rect = Rect("Icon");
    auto* size = rect->gameObject()->AddComponent<UIOnHoverSize>();
    size->SetHoverSize(3);
    size->OnPointerEnter(pointer);
    // Two frames leave the tween unfinished. Disabling must end it as well as reset the scale, or
    // the following frames would carry it on towards 3.
    RunFrames(2);
    size->SetEnabled(false);
    RunFrames(30);
    EXPECT_FLOAT_EQ(rect->localScale().z, 1);
}

TEST_F(HoverLookTest, NameActiveWithoutANameShowsTheLabelsAsTheyWere) {
    RectTransform* rect = Rect("Tile");
    RectTransform* textRect = Rect("Text");
    // The name label sits below the text label, which sits below the tile; the component is added
    // to the tile once both exist.
    textRect->SetParent(rect, false);
    RectTransform* nameRect = Rect("Name");
    nameRect->SetParent(textRect, false);
    auto* text = textRect->gameObject()->AddComponent<Engine::Text>();
    auto* group = textRect->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* nameGroup = nameRect->gameObject()->AddComponent<Engine::CanvasGroup>();
    nameRect->gameObject()->AddComponent<Engine::Text>();
    auto* active = rect->gameObject()->AddComponent<UIOnHoverNameActive>();
    // An empty optional means that there is no name to show.
    active->SetNameSource([] { return std::optional<std::string>(); });
    // Text and alphas are set after the component is added, so the checks below see only what the
    // enter changes.
    text->SetText("Kept");
    group->SetAlpha(0);
    nameGroup->SetAlpha(0);
    active->OnPointerEnter(pointer);
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_EQ(nameGroup->alpha(), 1);
    // The groups are revealed even without a name, but the text must not be overwritten with an
    // empty one.
    EXPECT_EQ(text->text(), "Kept");
}

}  // namespace
}  // namespace VadevFramework
