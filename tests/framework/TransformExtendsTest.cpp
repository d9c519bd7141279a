/*
 * Checks that Find walks a slash-separated path of child names and returns the wanted component,
 * or null when the start, a child or the component is absent.
 */
#include "framework/TransformExtends.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

// A component type used only here, so no object carries one unless the test adds it.
class Label : public Engine::MonoBehaviour {};

class TransformExtendsTest : public NimboTest::EngineTest {};

TEST_F(TransformExtendsTest, FindsTheComponentAtAPathOrNothing) {
    auto* root = Engine::GameObject::Create("root");
    auto* panel = Engine::GameObject::Create("Panel");
    auto* title = Engine::GameObject::Create("Title");
    panel->transform()->SetParent(root->transform());
    title->transform()->SetParent(panel->transform());
    Label* label = title->AddComponent<Label>();

    // The path starts below the given transform, so it leaves out the root's own name.
    EXPECT_EQ(TransformExtends::Find<Label>(root->transform(), "Panel/Title"), label);
    EXPECT_EQ(TransformExtends::Find<Label>(root->transform(), "Panel"), nullptr) << "no such component";
    EXPECT_EQ(TransformExtends::Find<Label>(root->transform(), "Panel/Missing"), nullptr);
    EXPECT_EQ(TransformExtends::Find<Label>(nullptr, "Panel/Title"), nullptr);
}

}  // namespace
}  // namespace VadevFramework
