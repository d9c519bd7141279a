/*
 * Checks that indexing a sprite container returns the stored sprite, or null where there is none.
 */
#include "ui/widgets/SpriteContainer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

class SpriteContainerTest : public NimboTest::EngineTest {};

TEST_F(SpriteContainerTest, ReadsByIndexAndGivesNullOutside) {
    auto first = std::make_shared<Engine::Sprite>();
    auto second = std::make_shared<Engine::Sprite>();
    auto* container = Engine::GameObject::Create("Frames")->AddComponent<SpriteContainer>();
    EXPECT_EQ((*container)[0], nullptr);
    container->SetSprites({first, second});
    EXPECT_EQ((*container)[0], first);
    EXPECT_EQ((*container)[1], second);
    // With two sprites, 2 is one past the end and -1 is below the start; neither index throws or
    // wraps round.
    EXPECT_EQ((*container)[2], nullptr);
    EXPECT_EQ((*container)[-1], nullptr);
}

}  // namespace
}  // namespace VadevFramework
