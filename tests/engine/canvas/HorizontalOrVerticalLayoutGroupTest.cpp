/*
 * Checks where the vertical and horizontal layout groups put their children, and when. One test
 * forces the rebuild and reads the result at once; the other only adds children and leaves the
 * work to the next frame. The expected positions run from the parent's pivot to the child's, which
 * for these children is their centre.
 */
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class HorizontalOrVerticalLayoutGroupTest : public NimboTest::EngineTest {
protected:
    RectTransform* Node(const char* name, glm::vec2 size, RectTransform* parent = nullptr) {
        auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name)->transform());
        rect->SetSizeDelta(size);
        if (parent) rect->SetParent(parent, false);
        return rect;
    }
};

TEST_F(HorizontalOrVerticalLayoutGroupTest, AVerticalGroupStacksItsActiveChildrenFromTheTopAndFitsTheirHeight) {
    RectTransform* content = Node("Content", {400, 0});
    // With the pivot on the top edge, local y is 0 there and goes down to minus the height, so
    // growing leaves the top in place.
    content->SetPivot({0.5f, 1});
    RectTransform* title = Node("Title", {400, 90}, content);
    RectTransform* hidden = Node("Hidden", {400, 500}, content);
    // An inactive child takes no room: neither its 500 units nor a second gap may count.
    hidden->gameObject()->SetActive(false);
    RectTransform* block = Node("Block", {300, 200}, content);
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->fitSize = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->rect().height, 300) << "90 + 10 + 200";
    // The title's centre is at -90 / 2 = -45. The block begins below the gap at -100, so its
    // centre is at -100 - 200 / 2 = -200.
    EXPECT_FLOAT_EQ(title->localPosition().y, -45);
    EXPECT_FLOAT_EQ(block->localPosition().y, -200);
    EXPECT_FLOAT_EQ(block->localPosition().x, 0);
}

TEST_F(HorizontalOrVerticalLayoutGroupTest, AHorizontalGroupLinesUpFromTheLeftOnTheFrameItsChildrenChange) {
    RectTransform* row = Node("Row", {1000, 200});
    row->gameObject()->AddComponent<HorizontalLayoutGroup>()->spacing = 20;
    RectTransform* first = Node("First", {100, 100}, row);
    RectTransform* second = Node("Second", {200, 50}, row);
    RunFrames(1);
    // The row's left edge is at -500, so the first centre is at -500 + 50 = -450. The second child
    // begins at -500 + 100 + 20 = -380, and half its width further on is -280.
    EXPECT_FLOAT_EQ(first->localPosition().x, -450);
    EXPECT_FLOAT_EQ(second->localPosition().x, -280);
    EXPECT_FLOAT_EQ(second->localPosition().y, 0);
}

}  // namespace
}  // namespace Engine
