/*
 * Checks a ScrollRect with a view 100 units wide and content 300 units wide, scrolled sideways
 * only. The content can travel 300 - 100 = 200 units: at x 100 its left edges meet, at -100 its
 * right ones. The tests reach places in that range by normalized number and by dragging.
 */
#include "engine/canvas/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ScrollRectTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = GameObject::Create<RectTransform>("View");
        static_cast<RectTransform*>(root->transform())->SetSizeDelta({100, 100});
        scroll = root->AddComponent<ScrollRect>();
        GameObject* object = GameObject::Create<RectTransform>("Content");
        object->transform()->SetParent(root->transform(), false);
        content = static_cast<RectTransform*>(object->transform());
        content->SetSizeDelta({300, 100});
        scroll->SetContent(content);
        scroll->SetVertical(false);
    }
    void Drag(float from, float to) {
        PointerEventData pointer;
        pointer.position = {from, 0};
        scroll->OnBeginDrag(pointer);
        // The pointer also moves 50 units in y, to show that the axis switched off takes no part.
        pointer.position = {to, 50};
        scroll->OnDrag(pointer);
        scroll->OnEndDrag(pointer);
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionsPlaceTheContentBetweenItsExtremes) {
    struct Case {
        float value;
        float x;
    };
    for (const Case& c : {Case{0, 100}, Case{0.5f, 0}, Case{1, -100}}) {
        scroll->SetHorizontalNormalizedPosition(c.value);
        EXPECT_NEAR(content->localPosition().x, c.x, 1e-3f) << c.value;
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.value, 1e-5f);
    }
}

TEST_F(ScrollRectTest, ADragMovesTheContentAlongItsSwitchedOnAxesAndStaysWithinItsExtremes) {
    scroll->SetHorizontalNormalizedPosition(0.5f);
    // The content follows the pointer: 20 - 50 = -30 from the centre.
    Drag(50, 20);
    EXPECT_NEAR(content->localPosition().x, -30, 1e-3f);
    EXPECT_EQ(content->localPosition().y, 0) << "vertical dragging is off";
    // Asks for 350 units to the right from -30, far past the extreme at 100.
    Drag(50, 400);
    // The place is checked only after a frame, so the content may still stand outside its range
    // when the drag ends.
    RunFrames(1);
    EXPECT_NEAR(content->localPosition().x, 100, 1e-3f) << "pulled back to its extreme";
}

}  // namespace
}  // namespace Engine
