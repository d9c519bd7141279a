/*
 * Checks how BackButtonManager swaps the sprite of a button's image as the ray enters and leaves.
 * It works with other components on the same object: the image, the SpriteTable holding the
 * sprites under Hover and Normal, and the UIOnHoverEvent whose pointer events set it off. The
 * tests build the button with all of them, with none, and without the hover behaviour.
 */
#include "shell/navigation/BackButtonManager.h"

#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Nimbo {
namespace {

class BackButtonManagerTest : public NimboTest::EngineTest {};

TEST_F(BackButtonManagerTest, TheRayOnTheButtonShowsTheHoverSpriteAndLeavingItTheNormalOne) {
    Engine::GameObject* button = Engine::GameObject::Create<Engine::RectTransform>("Back");
    auto* image = button->AddComponent<Engine::Image>();
    // Empty sprites will do, since they are compared by pointer and not by content.
    auto hover = std::make_shared<Engine::Sprite>();
    auto normal = std::make_shared<Engine::Sprite>();
    button->AddComponent<VadevFramework::SpriteTable>()->SetKeyValueSprites({{"Hover", hover}, {"Normal", normal}});
    auto* look = button->AddComponent<VadevFramework::UIOnHoverEvent>();
    // Added after its siblings and given a frame before the pointer comes, so the manager finds
    // its parts in place.
    button->AddComponent<BackButtonManager>();
    RunFrames(1);
    Engine::PointerEventData pointer;
    look->OnPointerEnter(pointer);
    EXPECT_EQ(image->sprite(), hover);
    look->OnPointerExit(pointer);
    EXPECT_EQ(image->sprite(), normal);
}

TEST_F(BackButtonManagerTest, AButtonWithoutItsPartsDoesNothing) {
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<BackButtonManager>();
    RunFrames(1);
    EXPECT_NO_THROW(bare->PointerChangeEnter());
    EXPECT_NO_THROW(bare->PointerChangeExit());

    // Without a hover behaviour the sprites still change when asked.
    Engine::GameObject* button = Engine::GameObject::Create<Engine::RectTransform>("NoHover");
    auto* image = button->AddComponent<Engine::Image>();
    auto hover = std::make_shared<Engine::Sprite>();
    auto normal = std::make_shared<Engine::Sprite>();
    button->AddComponent<VadevFramework::SpriteTable>()->SetKeyValueSprites({{"Hover", hover}, {"Normal", normal}});
    auto* manager = button->AddComponent<BackButtonManager>();
    RunFrames(1);
    // Called directly, as no hover behaviour is there to pass on a pointer event.
    manager->PointerChangeEnter();
    EXPECT_EQ(image->sprite(), hover);
    manager->PointerChangeExit();
    EXPECT_EQ(image->sprite(), normal);
}

}  // namespace
}  // namespace Nimbo
