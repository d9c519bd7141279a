/*
 * Tests how recognised gestures become notices. Gestures are fed into a static queue, the
 * controller takes one of them per frame, and the finger count, kind and swipe direction decide
 * which notices it raises. The fixture puts a listener on each notice that writes the notice's
 * name into a shared list, so a test can compare both which notices were raised and in what order.
 * Gestures without a notice still become the current gesture.
 */
#include "ui/input/TouchEventController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/touch/GestureSource.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Platform::Gesture;
using Platform::GestureKind;
using Platform::GestureSource;
using Platform::SwipeDirection;

class TouchEventControllerTest : public NimboTest::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // The source is static, so gestures left over from elsewhere would be taken before the
        // ones a test feeds. TearDown empties it again for the same reason.
        GestureSource::Reset();
        controller = &TouchEventController::Instance();
        struct Named {
            const char* name;
            TouchEventController::Notice* notice;
        } all[] = {{"OnSwipe", &controller->OnSwipe},
                   {"OnSwipeLeftEnd", &controller->OnSwipeLeftEnd},
                   {"OnSwipeRightEnd", &controller->OnSwipeRightEnd},
                   {"OnTouchStart", &controller->OnTouchStart},
                   {"OnTouchDown", &controller->OnTouchDown},
                   {"OnTouchUp", &controller->OnTouchUp},
                   {"OnLongTap", &controller->OnLongTap},
                   {"OnLongTapStart", &controller->OnLongTapStart},
                   {"OnDragStart", &controller->OnDragStart},
                   {"OnDrag", &controller->OnDrag},
                   {"OnDragEnd", &controller->OnDragEnd},
                   {"OnSimpleTap", &controller->OnSimpleTap},
                   {"On2FingerSwipeStart", &controller->On2FingerSwipeStart},
                   {"On2FingerSwipe", &controller->On2FingerSwipe},
                   {"On2FingerSwipeEnd", &controller->On2FingerSwipeEnd},
                   {"OnTouchStart2Fingers", &controller->OnTouchStart2Fingers},
                   {"OnTouchDown2Fingers", &controller->OnTouchDown2Fingers},
                   {"OnTouchUp2Fingers", &controller->OnTouchUp2Fingers},
                   {"OnCancel2Fingers", &controller->OnCancel2Fingers},
                   {"OnSwipeLeftEnd2Fingers", &controller->OnSwipeLeftEnd2Fingers},
                   {"OnSwipeRightEnd2Fingers", &controller->OnSwipeRightEnd2Fingers},
                   {"OnDoubleTap", &controller->OnDoubleTap}};
        for (const Named& named : all) {
            std::string name = named.name;
            // The name is captured by value, because the listener outlives the local table and
            // this loop.
            named.notice->AddListener([this, name] { raised.push_back(name); });
        }
    }
    void TearDown() override {
        GestureSource::Reset();
        EngineTest::TearDown();
    }
    // Feeds one gesture, runs one frame and returns the names raised in it. One frame takes one
    // gesture, so the queue has to be empty beforehand or an older gesture would be handled
    // instead.
    std::vector<std::string> Raised(Gesture gesture) {
        raised.clear();
        GestureSource::Feed(gesture);
        RunFrames(1);
        return raised;
    }

    TouchEventController* controller = nullptr;
    std::vector<std::string> raised;
};

using Names = std::vector<std::string>;

// A one-finger swipe end raises a notice for left or right and none for up. With two fingers the
// general end notice comes first and the one for the side follows. A one-finger cancel, a
// two-finger simple tap, and counts of 0 or 3 raise nothing.
TEST_F(TouchEventControllerTest, EachFingerCountAndKindRaisesItsNotices) {
    struct Case {
        int fingers;
        GestureKind kind;
        SwipeDirection direction;
        // The expected names in the order they are raised; an empty list means the gesture is
        // ignored.
        Names notices;
    } cases[] = {
        {1, GestureKind::TouchStart, SwipeDirection::None, {"OnTouchStart"}},
        {1, GestureKind::TouchDown, SwipeDirection::None, {"OnTouchDown"}},
        {1, GestureKind::TouchUp, SwipeDirection::None, {"OnTouchUp"}},
        {1, GestureKind::Swipe, SwipeDirection::Left, {"OnSwipe"}},
        {1, GestureKind::SwipeEnd, SwipeDirection::Right, {"OnSwipeRightEnd"}},
        {1, GestureKind::SwipeEnd, SwipeDirection::Left, {"OnSwipeLeftEnd"}},
        {1, GestureKind::SwipeEnd, SwipeDirection::Up, {}},
        {1, GestureKind::LongTapStart, SwipeDirection::None, {"OnLongTapStart"}},
        {1, GestureKind::LongTap, SwipeDirection::None, {"OnLongTap"}},
        {1, GestureKind::SimpleTap, SwipeDirection::None, {"OnSimpleTap"}},
        {1, GestureKind::DragStart, SwipeDirection::None, {"OnDragStart"}},
        {1, GestureKind::Drag, SwipeDirection::None, {"OnDrag"}},
        {1, GestureKind::DragEnd, SwipeDirection::None, {"OnDragEnd"}},
        {1, GestureKind::DoubleTap, SwipeDirection::None, {"OnDoubleTap"}},
        {1, GestureKind::Cancel, SwipeDirection::None, {}},
        {2, GestureKind::SwipeStart, SwipeDirection::None, {"On2FingerSwipeStart"}},
        {2, GestureKind::Swipe, SwipeDirection::Down, {"On2FingerSwipe"}},
        {2, GestureKind::SwipeEnd, SwipeDirection::Right, {"On2FingerSwipeEnd", "OnSwipeRightEnd2Fingers"}},
        {2, GestureKind::SwipeEnd, SwipeDirection::Left, {"On2FingerSwipeEnd", "OnSwipeLeftEnd2Fingers"}},
        {2, GestureKind::TouchStart, SwipeDirection::None, {"OnTouchStart2Fingers"}},
        {2, GestureKind::TouchDown, SwipeDirection::None, {"OnTouchDown2Fingers"}},
        {2, GestureKind::TouchUp, SwipeDirection::None, {"OnTouchUp2Fingers"}},
        {2, GestureKind::Cancel, SwipeDirection::None, {"OnCancel2Fingers"}},
        {2, GestureKind::SimpleTap, SwipeDirection::None, {}},
        {3, GestureKind::Swipe, SwipeDirection::Left, {}},
        {0, GestureKind::TouchDown, SwipeDirection::None, {}},
    };
    for (const Case& c : cases) {
        // The position and movement values differ from zero and from each other, so the comparison
        // below would notice a field that was lost or swapped.
        Gesture gesture{c.fingers, c.kind, c.direction, {10, 20}, {1, 2}};
        EXPECT_EQ(Raised(gesture), c.notices) << c.fingers << " " << Engine::EnumToString(c.kind);
        // Holds for the ignored rows as well: the current gesture is stored whether or not a
        // notice follows.
        EXPECT_EQ(controller->CurrentGestureure(), gesture);
    }
}

// Two gestures fed before the same frame are spread over two frames, first in, first out. The
// frames after that find an empty queue, raise nothing and leave no current gesture.
TEST_F(TouchEventControllerTest, OneGesturePerFrameInArrivalOrderAndNoneWhenNothingWasFed) {
    GestureSource::Feed({1, GestureKind::TouchStart});
    GestureSource::Feed({1, GestureKind::TouchDown});
    RunFrames(1);
    EXPECT_EQ(raised, Names{"OnTouchStart"});
    RunFrames(1);
    EXPECT_EQ(raised, (Names{"OnTouchStart", "OnTouchDown"}));
    RunFrames(3);
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_FALSE(controller->CurrentGestureure().has_value());
}

TEST_F(TouchEventControllerTest, ASubscriberMayUnsubscribeDuringTheNoticeAndClearEmptiesEveryNotice) {
    int calls = 0;
    // Declared before it is assigned, because the lambda refers to the variable in order to remove
    // itself.
    Engine::EventAction<> once;
    once = Engine::EventAction<>([&] {
        ++calls;
        // Removes the listener while its own notice is being raised. The notice has to survive a
        // change to its list at that moment, and the second tap must no longer reach the listener,
        // so calls stays 1.
        controller->OnSimpleTap.RemoveListener(once);
    });
    controller->OnSimpleTap.AddListener(once);
    Raised({1, GestureKind::SimpleTap});
    Raised({1, GestureKind::SimpleTap});
    EXPECT_EQ(calls, 1);

    controller->Clear();
    EXPECT_EQ(controller->OnTouchStart.ListenerCount(), 0);
    EXPECT_EQ(controller->OnDoubleTap.ListenerCount(), 0);
    // A two-finger swipe normally raises a notice, but Clear has removed the fixture's recording
    // listeners too, so the list stays empty.
    EXPECT_TRUE(Raised({2, GestureKind::Swipe}).empty());
}

}  // namespace
}  // namespace VadevFramework
