/*
 * Covers a linear range conversion, which needs no engine, and the adding of components on demand,
 * which runs on the engine fixture.
 */
#include "framework/util/ComponentExtensions.h"

#include <gtest/gtest.h>

#include "engine/canvas/CanvasGroup.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

class ComponentExtensionsTest : public NimboTest::EngineTest {};

TEST(ComponentExtensions, RemapIsLinearWithoutClamping) {
    EXPECT_FLOAT_EQ(ComponentExtensions::Remap(5, 0, 10, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(ComponentExtensions::Remap(15, 0, 10, 0, 1), 1.5f);
    // Worked through: -90 lies -30/120 = -0.25 of the way into -60..60, and -500 - 0.25 * 1000 =
    // -750.
    EXPECT_FLOAT_EQ(ComponentExtensions::Remap(-90, -60, 60, -500, 500), -750);
    EXPECT_FLOAT_EQ(ComponentExtensions::Remap(3, 2, 2, 7, 9), 7) << "an empty range maps to its start";
}

TEST_F(ComponentExtensionsTest, EnsureComponentAddsOnlyWhenMissing) {
    Engine::GameObject* object = Engine::GameObject::Create("Card");
    auto* added = ComponentExtensions::EnsureComponent<Engine::CanvasGroup>(object);
    ASSERT_NE(added, nullptr);
    // The cast enters through a component instead of its object; both must reach the same existing
    // instance.
    EXPECT_EQ(ComponentExtensions::EnsureComponent<Engine::CanvasGroup>(static_cast<Engine::Component*>(added)), added);
    EXPECT_EQ(object->GetComponents<Engine::CanvasGroup>().size(), 1u);
}

}  // namespace
}  // namespace VadevFramework
