/*
 * Checks where SwipeList leaves its content after swipes, lifts, edge events and page steps, using
 * the content's anchored y as the offset. Gestures enter through GestureSource and view events
 * through EventSystemManager, and frames then let the movement finish. Offset 0 is the top; for
 * content higher than the mask the far end is its height minus the mask height, 2000 - 800 = 1200
 * in most cases. Content sets the sizes before it enables the list, and Disable ends its reaction
 * to events.
 */
#include "ui/touch/SwipeList.h"

#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "platform/touch/GestureSource.h"
#include "support/EngineTest.h"
#include "ui/threedof/ThreeDofManager.h"

namespace VadevFramework {
namespace {

using Platform::GestureKind;

class SwipeListTest : public NimboTest::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::GestureSource::Reset();
        EventSystemManager::Instance().OnCacheReset();
        Engine::PlayerPrefs::DeleteAll();
        // Read again after the preferences are deleted, because the manager is a singleton and
        // could still hold a ray mode set by another test.
        ThreeDofManager::Instance().ReadPreferences();
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("Content");
        content = static_cast<Engine::RectTransform*>(object->transform());
        list = Engine::GameObject::Create<Engine::RectTransform>("List")->AddComponent<SwipeList>();
        list->m_Rect = Engine::Ref<Engine::RectTransform>(content);
        list->m_AutoActive = true;
        list->m_AutoScroll = true;
    }
    void TearDown() override {
        Platform::GestureSource::Reset();
        EventSystemManager::Instance().OnCacheReset();
        EngineTest::TearDown();
    }
    void Content(float height, float mask, float margins, float offset = 0) {
        content->SetSizeDelta({100, height});
        content->SetAnchoredPosition({0, offset});
        list->m_MaskHeight = mask;
        list->m_TopBoardY = list->m_BotBoardY = margins;
        // Enabled last, when size, offset, mask and margins are all in place.
        list->Enable();
    }
    // A two-finger gesture at pad y `y` moving by `dy`, then `frames` frames.
    void Gesture(GestureKind kind, float y, float dy, int frames = 1) {
        // The leading 2 is the number of fingers; one-finger gestures have to be fed directly.
        Platform::GestureSource::Feed({2, kind, Platform::SwipeDirection::None, {0, y}, {0, dy}});
        RunFrames(frames);
    }
    float Offset() const { return content->anchoredPosition().y; }

    Engine::RectTransform* content = nullptr;
    SwipeList* list = nullptr;
};

TEST_F(SwipeListTest, ShortContentIsPulledOnlyIntoItsMarginsAndSettlesAtTheTop) {
    Content(500, 800, 50);
    Gesture(GestureKind::TouchStart, 100, 0);
    struct Step {
        float dy;
        float offset;
    } steps[] = {{-20, -50}, {-60, -50}, {4, 50}, {100, 50}, {-2, 50}};
    // The content is shorter than the mask, so a pull moves it to a margin, 50 either way,
    // whatever its length. The steps build on each other: 4 is enough to swing from -50 to 50, but
    // -2 does not swing it back.
    for (const Step& step : steps) {
        Gesture(GestureKind::Swipe, 100, step.dy, 10);
        EXPECT_FLOAT_EQ(Offset(), step.offset) << step.dy;
    }
    Gesture(GestureKind::TouchUp, 150, 0.5f, 45);  // 50 pixels of travel, no flick
    EXPECT_GT(Offset(), 0);                        // still settling at 0.75 s
    // With the 45 frames before, this makes 91, just over 1.5 s, and the content is back at the
    // top.
    RunFrames(46);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(SwipeListTest, LiftsSettleWithinTheEndsAndFlicksCoastOnByAWindow) {
    struct Case {
        float height, offset;
        float startY, endY, lastDy;
        float settled;
    } cases[] = {
        {2000, 300, 100, 200, 5, 1200},    // flick up: 300 + 100 + 800, the limit
        {2000, 300, 100, 200, 0.5f, 300},  // no flick: stays where it is
        {2000, 1000, 200, 100, -5, 100},   // flick down: 1000 - 100 - 800
        {2000, 300, 100, 500, 5, 1200},    // past the limit: held at h - M
        {2000, 300, 100, 110, 9, 300},     // 10 pixels: nothing happens
        {2000, 300, 100, 120, 9, 300},     // 20 pixels: still nothing
    };
    for (const Case& c : cases) {
        Content(c.height, 800, 50, c.offset);
        Gesture(GestureKind::TouchStart, c.startY, 0);
        Gesture(GestureKind::TouchUp, c.endY, c.lastDy, 100);
        EXPECT_FLOAT_EQ(Offset(), c.settled) << c.offset << " " << c.endY << " " << c.lastDy;
        // Disabled so that Content enables the list anew for the next row.
        list->Disable();
    }
}

TEST_F(SwipeListTest, EdgeScrollsAndPageStepsStayInsideTheEnds) {
    Content(2000, 800, 50, 30);
    EventSystemManager::Instance().Send(ViewEventID::OnReachCeiling, {0.0f});
    RunFrames(10);
    // Only 30 are left to the top, so the scroll stops at 0 and does not run into the margin.
    EXPECT_FLOAT_EQ(Offset(), 0);
    content->SetAnchoredPosition({0, 1150});
    EventSystemManager::Instance().Send(ViewEventID::OnReachFloor, {0.0f});
    RunFrames(10);
    EXPECT_FLOAT_EQ(Offset(), 1200);
    list->IncrementDOAnchorPosY(-846);
    RunFrames(10);
    // The step is relative to the present offset: 1200 - 846 = 354.
    EXPECT_FLOAT_EQ(Offset(), 354);
    EventSystemManager::Instance().Send(ViewEventID::OnMoveEnd);
    RunFrames(10);
    EXPECT_FLOAT_EQ(Offset(), 1200);

    list->Disable();
    EventSystemManager::Instance().Send(ViewEventID::OnReachCeiling, {0.0f});
    RunFrames(10);
    // Enabled, the list would have scrolled up from 1200; disabled, it does not react to the
    // event.
    EXPECT_FLOAT_EQ(Offset(), 1200);
}

TEST_F(SwipeListTest, InSpaceRayModeOneFingerScrollsFifteenTimesItsTravel) {
    ThreeDofManager& manager = ThreeDofManager::Instance();
    // Both switches are needed, since the space ray counts as on only when 3Dof mode and the phone
    // ray are on together.
    manager.SetIsThreeDofRayEnable(true);
    manager.SetIsThreeDofEnable(true);
    ASSERT_TRUE(manager.IsSpaceRayEnable());
    Content(2000, 800, 50, 100);
    Platform::GestureSource::Feed({1, GestureKind::TouchStart, Platform::SwipeDirection::None, {0, 0}, {0, 0}});
    RunFrames(1);
    Platform::GestureSource::Feed({1, GestureKind::Swipe, Platform::SwipeDirection::None, {0, 0}, {0, 10}});
    RunFrames(10);
    // 100 at the start plus 15 x 10 of travel is 250.
    EXPECT_FLOAT_EQ(Offset(), 250);
    Gesture(GestureKind::Swipe, 0, 10, 10);  // two fingers move nothing now
    EXPECT_FLOAT_EQ(Offset(), 250);
}

}  // namespace
}  // namespace VadevFramework
