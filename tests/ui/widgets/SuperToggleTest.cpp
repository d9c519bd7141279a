/*
 * Checks a toggle whose extra graphics take one fixed colour while it is on and follow the
 * pointer's look while it is off. The fixture sets it up on an inactive object; Wake activates it
 * and names the background as target. The label shows the item colours, the background shows the
 * engine's tint or sprite, and screenCalls records what an outside listener hears.
 */
#include "ui/widgets/SuperToggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Engine::Color;
using Engine::ColorBlock;

class SuperToggleTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = Engine::GameObject::Create<Engine::RectTransform>("Toggle");
        background = object->AddComponent<Engine::Image>();
        object->SetActive(false);  // configured before it wakes, as a template is
        toggle = object->AddComponent<SuperToggle>();
        label = object->AddComponent<Engine::Image>();
        ColorBlock general = SuperToggle::DefaultColor();
        general.normalColor = grey;
        general.highlightedColor = blue;
        general.pressedColor = red;
        toggle->SetGeneralColor(general);
        toggle->SetGeneralIsOnColor(green);
        toggle->SetGraphicItems({{Engine::Ref<Engine::Graphic>(label)}});
        ColorBlock tint;
        // Without a fade the tint lands at once, so the tests can read colours without running
        // frames.
        tint.fadeDuration = 0;
        toggle->SetColors(tint);
        toggle->onValueChanged.AddListener([this](bool on) { screenCalls.push_back(on); });
    }
    void Wake() {
        object->SetActive(true);
        // The object carries two images, so the target is named outright to keep the tint on the
        // background and off the label.
        toggle->SetTargetGraphic(background);
    }

    Engine::GameObject* object = nullptr;
    Engine::Image* background = nullptr;
    Engine::Image* label = nullptr;
    SuperToggle* toggle = nullptr;
    std::vector<bool> screenCalls;
    Engine::PointerEventData left;
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    const Color green{0, 1, 0, 1};
};

TEST_F(SuperToggleTest, WhileOnItsItemsKeepTheOnColourThroughHighlightAndPress) {
    Wake();
    EXPECT_EQ(label->rendererColor(), grey);
    toggle->SetIsOn(true);
    EXPECT_EQ(label->rendererColor(), green);
    toggle->OnPointerEnter(left);
    toggle->OnPointerDown(left);
    EXPECT_EQ(label->rendererColor(), green);

    toggle->OnPointerClick(left);  // off while pressed: the tint block is set anew, so the pressed look follows
    EXPECT_EQ(label->rendererColor(), red);
    // The pointer has not left, so releasing it gives the highlighted colour, not the normal one.
    toggle->OnPointerUp(left);
    EXPECT_EQ(label->rendererColor(), blue);
    EXPECT_EQ(screenCalls, (std::vector<bool>{true, false}));
}

TEST_F(SuperToggleTest, SetIsOnWithoutNotifyUpdatesTheLookButNoScreenListener) {
    Wake();
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(label->rendererColor(), green);
    // The tint block follows the value as well: its normal alpha goes from 0.6 when off to 1 when
    // on, even though no listener is called.
    EXPECT_EQ(toggle->colors().normalColor.a, 1);
    EXPECT_TRUE(screenCalls.empty());

    toggle->SetIsOn(false);  // the screen's event is back in place
    EXPECT_EQ(screenCalls, std::vector<bool>{false});
}

TEST_F(SuperToggleTest, AColourTintToggleThatIsOffShowsItsNormalColourAtReducedAlpha) {
    Wake();
    EXPECT_EQ(toggle->colors().normalColor.a, 0.6f);
    // The renderer shows the tint block's white with its alpha cut to 0.6; turning the toggle on
    // brings back full white.
    EXPECT_EQ(background->rendererColor(), Color::white().WithAlpha(0.6f));
    toggle->SetIsOn(true);
    EXPECT_EQ(background->rendererColor(), Color::white());
}

TEST_F(SuperToggleTest, ASpriteSwapToggleShowsTheHighlightedSpriteWhenOn) {
    Engine::SpriteState sprites;
    sprites.highlightedSprite = std::make_shared<Engine::Sprite>();
    sprites.disabledSprite = std::make_shared<Engine::Sprite>();
    // Wake is not used here: the transition, sprites and target must be in place before
    // activation, because the off sprite is expected as soon as the object wakes.
    toggle->SetTransition(Engine::Transition::SpriteSwap);
    toggle->SetSpriteState(sprites);
    toggle->SetTargetGraphic(background);
    object->SetActive(true);
    EXPECT_EQ(background->sprite(), sprites.disabledSprite);
    toggle->SetIsOn(true);
    EXPECT_EQ(background->sprite(), sprites.highlightedSprite);
}

TEST_F(SuperToggleTest, ADisabledToggleStopsFollowingItsValue) {
    Wake();
    toggle->SetEnabled(false);
    // While the toggle is disabled its value still changes and the listener still hears it, but
    // the item colours stay as they were. Enabling it again brings them up to date, from grey to
    // green, without another value change.
    toggle->SetIsOn(true);
    EXPECT_EQ(label->rendererColor(), grey);
    EXPECT_EQ(screenCalls, std::vector<bool>{true});
    toggle->SetEnabled(true);
    EXPECT_EQ(label->rendererColor(), green);
}

}  // namespace
}  // namespace VadevFramework
