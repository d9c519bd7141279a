/*
 * Checks how a button colours extra graphics on top of the engine's own tint of its background.
 * Pointer and state calls change the button's look, and the look picks a colour from a block: the
 * general one, or the item's own. The tests read rendererColor, the tinted result, and run frames
 * where a fade needs time to finish.
 */
#include "ui/widgets/SuperButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Engine::Color;
using Engine::ColorBlock;

// Starts from the default block, so the fields not passed in, such as the clear selected colour,
// keep their defaults. A fade of 0 makes a colour arrive at once, without a frame being run.
ColorBlock Block(Color normal, Color highlighted, Color pressed, Color disabled, float fade = 0) {
    ColorBlock block = SuperButton::DefaultColor();
    block.normalColor = normal;
    block.highlightedColor = highlighted;
    block.pressedColor = pressed;
    block.disabledColor = disabled;
    block.fadeDuration = fade;
    return block;
}

class SuperButtonTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("Button");
        // The tint test expects this image to be tinted although no test sets a target graphic, so
        // it is in place before the button is added.
        background = object->AddComponent<Engine::Image>();
        button = object->AddComponent<SuperButton>();
        Engine::GameObject* child = Engine::GameObject::Create<Engine::RectTransform>("Label");
        child->transform()->SetParent(object->transform(), false);
        label = child->AddComponent<Engine::Text>();
        icon = child->AddComponent<Engine::Image>();
    }

    Engine::Image* background = nullptr;
    SuperButton* button = nullptr;
    Engine::Text* label = nullptr;
    Engine::Image* icon = nullptr;
    Engine::PointerEventData left;
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
};

TEST_F(SuperButtonTest, DefaultsToOneEmptyItemAndTheWhiteBlock) {
    EXPECT_EQ(button->graphicItems().size(), 1u);
    EXPECT_FALSE(button->graphicItems()[0].graphic);
    ColorBlock expected = SuperButton::DefaultColor();
    EXPECT_EQ(expected.selectedColor, Color::clear());
    EXPECT_EQ(expected.pressedColor, Color::white());
    EXPECT_EQ(expected.fadeDuration, 0);
    EXPECT_EQ(button->generalColor(), expected);
}

TEST_F(SuperButtonTest, AnEmptyItemLeavesOnlyTheEnginesTint) {
    button->OnPointerEnter(left);
    // The engine's tint may fade, so it gets ten frames to reach its final colour.
    RunFrames(10);
    EXPECT_EQ(background->rendererColor(), button->colors().highlightedColor);
    EXPECT_EQ(label->rendererColor(), Color::white());
}

TEST_F(SuperButtonTest, ItemsFadeToTheirBlocksColourForEachLook) {
    button->SetGeneralColor(Block(Color::white(), grey, red, blue));
    // The false flag makes the item use its own block; the label's item leaves the flag out and
    // follows the general block.
    SuperButton::Item own{Engine::Ref<Engine::Graphic>(icon), false, Block(red, blue, grey, Color::black(), 0.2f)};
    button->SetGraphicItems({{Engine::Ref<Engine::Graphic>(label)}, own, {}});

    button->OnPointerEnter(left);
    EXPECT_EQ(label->rendererColor(), grey);
    // 0.1 of the 0.2 fade has passed, so red and green have gone from 1 to 0.5 while blue stays at
    // 1.
    RunFrames(1, 0.1f);
    EXPECT_EQ(icon->rendererColor(), (Color{0.5f, 0.5f, 1, 1}));  // halfway from white to blue
    button->OnPointerDown(left);
    RunFrames(2, 0.1f);
    EXPECT_EQ(label->rendererColor(), red);
    EXPECT_EQ(icon->rendererColor(), grey);

    button->OnSelect(left);  // the selected look changes nothing
    button->OnPointerUp(left);
    EXPECT_EQ(label->rendererColor(), red);

    button->SetInteractable(false);
    // Two frames of 0.1 cover the icon's whole 0.2 fade; the label has already changed.
    RunFrames(2, 0.1f);
    EXPECT_EQ(label->rendererColor(), blue);
    EXPECT_EQ(icon->rendererColor(), Color::black());
}

TEST_F(SuperButtonTest, ForEachGraphicColorVisitsItemsWithAGraphic) {
    ColorBlock own = Block(red, red, red, red);
    // The first item has no graphic and is skipped, so three items give two visits, in list order.
    button->SetGraphicItems(
        {{}, {Engine::Ref<Engine::Graphic>(label)}, {Engine::Ref<Engine::Graphic>(icon), false, own}});
    std::vector<Engine::Graphic*> graphics;
    std::vector<ColorBlock> blocks;
    button->ForEachGraphicColor([&](Engine::Graphic* graphic, const ColorBlock& block) {
        graphics.push_back(graphic);
        blocks.push_back(block);
    });
    EXPECT_EQ(graphics, (std::vector<Engine::Graphic*>{label, icon}));
    EXPECT_EQ(blocks, (std::vector<ColorBlock>{button->generalColor(), own}));
}

}  // namespace
}  // namespace VadevFramework
