/*
 * Turns the touch source's current gesture into notices for subscribers. Update runs a fixed table
 * of Raise calls; Raise fetches the gesture afresh, tests it against its row and calls that row's
 * listeners. The shared state is m_CurrentGesture, which holds the gesture a listener can read
 * while its notice runs. OnDestroy drops the listeners through Clear before the base class does
 * its own teardown.
 */
#include "ui/input/TouchEventController.h"

#include "engine/tween/TweenManager.h"
#include "platform/touch/GestureSource.h"

namespace VadevFramework {

using Platform::GestureKind;
using Platform::SwipeDirection;

void TouchEventController::Awake() {
    MonoSingleton::Awake();
    Engine::TweenManager::Instance().SetDefaultEase(Engine::Ease::Linear);
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void TouchEventController::OnDestroy() {
    Clear();
    MonoSingleton::OnDestroy();
}

void TouchEventController::Clear() {
    // The list is kept by hand: a notice added to the class has to be added here too, or its
    // listeners stay after Clear.
    for (Notice* notice : {&OnSwipe,
                           &OnSwipeLeftEnd,
                           &OnSwipeRightEnd,
                           &OnTouchStart,
                           &OnTouchDown,
                           &OnTouchUp,
                           &OnLongTap,
                           &OnLongTapStart,
                           &OnDragStart,
                           &OnDrag,
                           &OnDragEnd,
                           &OnSimpleTap,
                           &On2FingerSwipeStart,
                           &On2FingerSwipe,
                           &On2FingerSwipeEnd,
                           &OnTouchStart2Fingers,
                           &OnTouchDown2Fingers,
                           &OnTouchUp2Fingers,
                           &OnCancel2Fingers,
                           &OnSwipeLeftEnd2Fingers,
                           &OnSwipeRightEnd2Fingers,
                           &OnDoubleTap})
        notice->RemoveAllListeners();
}

void TouchEventController::Raise(Notice& notice, int fingers, GestureKind kind, SwipeDirection direction) {
    // Because of this fresh read, a gesture that changes between two rows is seen by the later
    // rows only; rows already passed are not tried again in this frame.
    m_CurrentGesture = Platform::GestureSource::Current();
    // The empty case is tested first, since the fields can be read only from a held gesture.
    if (!m_CurrentGesture || m_CurrentGesture->touchCount != fingers || m_CurrentGesture->type != kind) return;
    // None matches any direction. A two-finger swipe end to the right therefore raises
    // On2FingerSwipeEnd from its row without a direction, then OnSwipeRightEnd2Fingers, but not
    // OnSwipeLeftEnd2Fingers.
    if (direction != SwipeDirection::None && m_CurrentGesture->swipe != direction) return;
    if (notice.ListenerCount() > 0) notice.Invoke();
}

void TouchEventController::Update() {
    m_CurrentGesture = Platform::GestureSource::Current();
    if (!m_CurrentGesture) return;
    Raise(On2FingerSwipeStart, 2, GestureKind::SwipeStart);
    Raise(On2FingerSwipe, 2, GestureKind::Swipe);
    Raise(On2FingerSwipeEnd, 2, GestureKind::SwipeEnd);
    Raise(OnTouchStart2Fingers, 2, GestureKind::TouchStart);
    Raise(OnTouchDown2Fingers, 2, GestureKind::TouchDown);
    Raise(OnTouchUp2Fingers, 2, GestureKind::TouchUp);
    Raise(OnCancel2Fingers, 2, GestureKind::Cancel);
    Raise(OnSwipeRightEnd2Fingers, 2, GestureKind::SwipeEnd, SwipeDirection::Right);
    Raise(OnSwipeLeftEnd2Fingers, 2, GestureKind::SwipeEnd, SwipeDirection::Left);
    Raise(OnTouchStart, 1, GestureKind::TouchStart);
    Raise(OnTouchDown, 1, GestureKind::TouchDown);
    Raise(OnTouchUp, 1, GestureKind::TouchUp);
    Raise(OnSwipe, 1, GestureKind::Swipe);
    Raise(OnSwipeRightEnd, 1, GestureKind::SwipeEnd, SwipeDirection::Right);
    Raise(OnSwipeLeftEnd, 1, GestureKind::SwipeEnd, SwipeDirection::Left);
    Raise(OnLongTapStart, 1, GestureKind::LongTapStart);
    Raise(OnLongTap, 1, GestureKind::LongTap);
    Raise(OnSimpleTap, 1, GestureKind::SimpleTap);
    Raise(OnDragStart, 1, GestureKind::DragStart);
    Raise(OnDrag, 1, GestureKind::Drag);
    Raise(OnDragEnd, 1, GestureKind::DragEnd);
    Raise(OnDoubleTap, 1, GestureKind::DoubleTap);
}

}  // namespace VadevFramework
