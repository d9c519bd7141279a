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
    auto hover = std::make_shared<Engine::Sprite>();
    auto normal = std::make_shared<Engine::Sprite>();
    button->AddComponent<VadevFramework::SpriteTable>()->SetKeyValueSprites({{"Hover", hover}, {"Normal", normal}});
    auto* look = button->AddComponent<VadevFramework::UIOnHoverEvent>();
    button->AddComponent<BackButtonManager>();
    RunFrames(1);
    Engine::PointerEventData pointer;
    look->OnPointerEnter(pointer);
    EXPECT_EQ(image->sprite(), hover);
    look->OnPointerExit(pointer);
    EXPECT_EQ(image->sprite(), normal);
}

TEST_F(BackButtonManagerTest, AButtonWithoutItsPartsDoesNothing) {
    auto* manager = Engine::GameObject::Create("Bare")->AddComponent<BackButtonManager>();
    RunFrames(1);
    manager->PointerChangeEnter();
    manager->PointerChangeExit();
}

}  // namespace
}  // namespace Nimbo
