/*
 * Checks that active children are spread evenly on a circle, clockwise from the top, and that the
 * layout marks the properties it drives. The layout runs when the component is added and when the
 * radius changes, while a child added later waits for the next frame.
 */
#include "ui/widgets/CircleLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Engine::RectTransform;

class CircleLayoutGroupTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        node = Engine::GameObject::Create<RectTransform>("Dial");
        children.clear();
    }
    // The active state is set before the child gets its parent, so an inactive child never joins
    // the node as an active one. The list keeps the order of creation, whatever the sibling order
    // becomes.
    RectTransform* AddChild(bool active = true) {
        Engine::GameObject* child = Engine::GameObject::Create<RectTransform>("Child");
        child->SetActive(active);
        child->transform()->SetParent(node->transform(), false);
        children.push_back(static_cast<RectTransform*>(child->transform()));
        return children.back();
    }
    // The tolerance allows for rounding in the circle's sines and cosines.
    static void ExpectAt(const RectTransform* child, glm::vec2 expected) {
        EXPECT_NEAR(child->anchoredPosition().x, expected.x, 1e-3f);
        EXPECT_NEAR(child->anchoredPosition().y, expected.y, 1e-3f);
    }

    Engine::GameObject* node = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(CircleLayoutGroupTest, PutsActiveChildrenClockwiseFromTheTop) {
    for (int i = 0; i < 4; ++i) AddChild();
    RectTransform* inactive = AddChild(false);
    inactive->SetAnchoredPosition({7, 7});
    // Puts the inactive child between the second and third active ones. If it took a slot, the
    // step would be 360 / 5 = 72 degrees instead of 360 / 4 = 90, and the third active child would
    // miss (0, -100).
    children.back()->transform()->SetSiblingIndex(2);
    auto* layout = node->AddComponent<CircleLayoutGroup>();

    ExpectAt(children[0], {0, 100});
    ExpectAt(children[1], {100, 0});
    ExpectAt(children[2], {0, -100});
    ExpectAt(children[3], {-100, 0});
    ExpectAt(inactive, {7, 7});
    EXPECT_EQ(children[0]->anchorMin(), glm::vec2(0.5f));
    EXPECT_EQ(layout->children().size(), 4u);

    layout->SetRadius(50);
    ExpectAt(children[1], {50, 0});
}

TEST_F(CircleLayoutGroupTest, ANewChildTakesItsSlotOnTheNextFrame) {
    AddChild();
    node->AddComponent<CircleLayoutGroup>();
    RectTransform* second = AddChild();
    ExpectAt(children[0], {0, 100});
    // Still where it was created. After the frame two children share the circle, 180 degrees
    // apart, which puts this one at the bottom.
    ExpectAt(second, {0, 0});
    RunFrames(1);
    ExpectAt(children[0], {0, 100});
    ExpectAt(second, {0, -100});
}

TEST_F(CircleLayoutGroupTest, DrivesItsChildrenOnlyWhileEnabled) {
    RectTransform* child = AddChild();
    auto* layout = node->AddComponent<CircleLayoutGroup>();
    auto driven = Engine::DrivenTransformProperties::AnchoredPosition | Engine::DrivenTransformProperties::AnchorMin |
                  Engine::DrivenTransformProperties::AnchorMax;
    EXPECT_EQ(layout->tracker().DrivenProperties(child), driven);
    layout->SetEnabled(false);
    // Disabling must release the children, or their anchors and positions would stay marked as
    // driven.
    EXPECT_EQ(layout->tracker().DrivenProperties(child), Engine::DrivenTransformProperties::None);
}

}  // namespace
}  // namespace VadevFramework
