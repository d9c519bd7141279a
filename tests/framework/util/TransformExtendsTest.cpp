/*
 * Checks component lookup by child path and two containment tests between rectangles. Contains
 * needs at least one corner of the inner rectangle within the container, TotalContains needs all
 * of them. Null arguments must give a null or false result, not a crash.
 */
#include "framework/util/TransformExtends.h"

#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

// An empty component type of the test's own, so that no engine object carries it unless the test
// adds it.
class Label : public Engine::MonoBehaviour {};

class TransformExtendsTest : public NimboTest::EngineTest {};

TEST_F(TransformExtendsTest, FindsTheComponentAtAPathOrNothing) {
    auto* root = Engine::GameObject::Create("root");
    auto* panel = Engine::GameObject::Create("Panel");
    auto* title = Engine::GameObject::Create("Title");
    panel->transform()->SetParent(root->transform());
    title->transform()->SetParent(panel->transform());
    Label* label = title->AddComponent<Label>();

    // The path starts below the transform passed in, so root itself is not named.
    EXPECT_EQ(TransformExtends::Find<Label>(root->transform(), "Panel/Title"), label);
    EXPECT_EQ(TransformExtends::Find<Label>(root->transform(), "Panel"), nullptr) << "no such component";
    EXPECT_EQ(TransformExtends::Find<Label>(root->transform(), "Panel/Missing"), nullptr);
    EXPECT_EQ(TransformExtends::Find<Label>(nullptr, "Panel/Title"), nullptr);
}

// The static_cast holds because the object is created with a RectTransform as its transform. The
// result has no parent; callers attach it where needed.
Engine::RectTransform* Rect(const char* name, glm::vec2 position, glm::vec2 size) {
    auto* rect =
        static_cast<Engine::RectTransform*>(Engine::GameObject::Create<Engine::RectTransform>(name)->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

TEST_F(TransformExtendsTest, ContainsCountsTheWorldCornersInsideTheContainer) {
    struct Case {
        const char* name;
        glm::vec2 position, size;
        bool contains, totalContains;
    };
    // The container spans -50..50 on both axes.
    const Case cases[] = {
        {"inside", {0, 0}, {20, 20}, true, true},
        {"the same rectangle", {0, 0}, {100, 100}, true, true},
        {"over the right edge", {45, 0}, {20, 20}, true, false},
        {"covering it", {0, 0}, {200, 200}, false, false},
        {"outside", {100, 0}, {20, 20}, false, false},
    };
    Engine::RectTransform* container = Rect("Container", {0, 0}, {100, 100});
    // With size 20 at x = 45 the rectangle spans 35..55, so its left corners are inside and its
    // right ones are not. The covering one has its corners at -100 and 100, none inside, so even
    // Contains is false. Corners lying on the edge count as inside.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::RectTransform* trans = Rect(c.name, c.position, c.size);
        // Passing false keeps the local values, so each position is measured from the container.
        trans->SetParent(container, false);
        EXPECT_EQ(TransformExtends::Contains(container, trans), c.contains);
        EXPECT_EQ(TransformExtends::TotalContains(container, trans), c.totalContains);
    }
}

TEST_F(TransformExtendsTest, ContainsIsFalseWithoutBothRectangles) {
    NimboTest::LogCapture log;
    Engine::RectTransform* rect = Rect("Rect", {0, 0}, {10, 10});
    EXPECT_FALSE(TransformExtends::Contains(rect, nullptr));
    EXPECT_FALSE(TransformExtends::TotalContains(rect, nullptr));
    // A missing inner rectangle is an ordinary false with no log line; a missing container, tried
    // next, is reported.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(TransformExtends::TotalContains(nullptr, rect));
    EXPECT_TRUE(log.Contains("TransformExtends.TotalContains: the container is null"));
}

}  // namespace
}  // namespace VadevFramework
