/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a
 * rectangle and a local position. The rectangle is given relative to the element's own pivot; the
 * local position is that pivot seen from the parent's. Further tests take this through world
 * corners, resizing and reparenting, and confirm that anchored and local positions convert both
 * ways. Most of them work below a panel whose local edges lie at x -100 and 100 and y -50 and 50.
 */
#include "engine/canvas/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/VectorExpect.h"

namespace Engine {
namespace {

using NimboTest::ExpectNear;

class RectTransformTest : public NimboTest::EngineTest {
protected:
    // Create<RectTransform> makes the object's transform a RectTransform, which is what the cast
    // rests on. Passing false to SetParent keeps the local placement, so the child starts out
    // relative to its parent.
    static RectTransform* Make(const char* name, Transform* parent = nullptr) {
        auto* made = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name)->transform());
        if (parent) made->SetParent(parent, false);
        return made;
    }
    // A 200 x 100 panel centred on the world origin.
    RectTransform* Panel() {
        RectTransform* panel = Make("Panel");
        panel->SetSizeDelta({200, 100});
        return panel;
    }
};

TEST_F(RectTransformTest, PlacesItsRectangleByAnchorsPivotAndSize) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect rect;
        glm::vec2 localPosition;
    };
    // The size is the anchor span plus the size delta: stretched with an inset, 200 - 20 by 100 -
    // 20 gives 180 x 80. The rectangle begins at minus pivot times size, so a top-right pivot on
    // 40 x 20 gives {-40, -20}. The local position is the anchor point plus the anchored position:
    // {100, 50} plus {-5, 0} is {95, 50}. Where the two anchors differ, the pivot picks the point
    // between them, as in the last row: the middle in x, the top edge in y.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {10, 5}, {-20, -10, 40, 20}, {10, 5}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {40, 20}, {0, 0}, {0, 0, 40, 20}, {-100, -50}},
        {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-5, 0}, {-40, -20, 40, 20}, {95, 50}},
        {"stretched, inset by 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-90, -40, 180, 80}, {0, 0}},
        {"stretched across, top edge", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {-100, -30, 200, 30}, {0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineTest::SetUp();
        RectTransform* child = Make("Child", Panel());
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(child->rect(), c.rect);
        ExpectNear(glm::vec2(child->localPosition()), c.localPosition);
        // Reads back what was set, which also covers the way from the local position to the
        // anchored one.
        ExpectNear(child->anchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, WorldCornersRunFromBottomLeftClockwiseThroughTheParents) {
    RectTransform* panel = Panel();
    panel->SetLocalPosition({1000, 0, 5});
    panel->SetLocalScale(glm::vec3(2));
    RectTransform* child = Make("Child", panel);
    child->SetSizeDelta({40, 20});
    child->SetAnchoredPosition({10, 0});

    auto corners = child->GetWorldCorners();
    // The panel's scale of 2 acts on the child's offset and size alike: the centre is at 1000 + 2
    // * 10 = 1020 and half the width is 2 * 20 = 40, so x runs from 980 to 1060. Half the height
    // becomes 20.
    ExpectNear(corners[0], {1000 - 20, -20, 5});
    ExpectNear(corners[1], {1000 - 20, 20, 5});
    ExpectNear(corners[2], {1000 + 60, 20, 5});
    ExpectNear(corners[3], {1000 + 60, -20, 5});
}

TEST_F(RectTransformTest, AParentsResizeKeepsTheAnchoredPositionsBelowIt) {
    RectTransform* panel = Panel();
    RectTransform* stretched = Make("Stretched", panel);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({0, 0});
    RectTransform* corner = Make("Corner", stretched);
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({-5, -5});

    // Only the top of the chain is resized; both levels below have to follow without being
    // touched.
    panel->SetSizeDelta({400, 300});

    EXPECT_EQ(stretched->rect(), (Rect{-200, -150, 400, 300}));
    ExpectNear(corner->anchoredPosition(), {-5, -5});
    // The stretched rectangle now ends at {200, 150}, and {-5, -5} from there is {195, 145}.
    ExpectNear(glm::vec2(corner->localPosition()), {195, 145});
}

TEST_F(RectTransformTest, PositionsSetThroughTheTransformReadBackAsAnchored) {
    RectTransform* child = Make("Child", Panel());
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetLocalPosition({-90, -40, 3});
    // The bottom-left anchor lies at {-100, -50}, and {-90, -40} is {10, 10} away from it. Depth
    // has no anchor and passes through.
    ExpectNear(child->anchoredPosition3D(), {10, 10, 3});

    child->SetPosition({0, 0, 0});
    // The panel stands at the world origin, so the child's local position is zero, which is {100,
    // 50} from the same anchor.
    ExpectNear(child->anchoredPosition(), {100, 50});
}

TEST_F(RectTransformTest, ReparentingKeepsLocalPlacementOrWorldPositionAsAsked) {
    RectTransform* panel = Panel();
    RectTransform* other = Make("Other");
    other->SetSizeDelta({50, 50});
    other->SetLocalPosition({300, 0, 0});
    RectTransform* child = Make("Child", panel);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetAnchoredPosition({10, 10});

    // With false the anchored position is what stays. The new parent's corner is at {-25, -25}, so
    // the local position becomes -25 + 10 = -15 on both axes.
    child->SetParent(other, false);
    ExpectNear(child->anchoredPosition(), {10, 10});
    ExpectNear(glm::vec2(child->localPosition()), {-15, -15});

    glm::vec3 world = child->position();
    // With true the world position {285, -15} stays, and the anchored position is worked out anew
    // from the panel's corner: 285 + 100 = 385 and -15 + 50 = 35.
    child->SetParent(panel, true);
    ExpectNear(child->position(), world);
    ExpectNear(child->anchoredPosition(), {300 - 15 + 100, -15 + 50});
}

TEST_F(RectTransformTest, UnderAPlainTransformTheParentRectangleIsEmpty) {
    // A plain Transform has no rectangle, so the stretched anchors fall together on its origin:
    // the size is the size delta alone, and the local position equals the anchored one.
    Transform* plain = GameObject::Create("Plain")->transform();
    RectTransform* child = Make("Child", plain);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({30, 10});
    child->SetAnchoredPosition({4, 2});
    EXPECT_EQ(child->rect(), (Rect{-15, -5, 30, 10}));
    ExpectNear(glm::vec2(child->localPosition()), {4, 2});
}

}  // namespace
}  // namespace Engine
