#pragma once

#include <optional>

#include "engine/canvas/CallbackEvent.h"
#include "framework/core/MonoSingleton.h"
#include "platform/touch/Gesture.h"

namespace VadevFramework {

// The touch pad's gestures as notices that screens and pointer controls
// subscribe to (AddListener / RemoveListener on the fields). Every frame
// (Update) it takes the touch pad's current gesture and raises the notices
// its finger count and kind call for, in this order (a notice without
// subscribers is skipped; a finger count other than 1 and 2 raises nothing):
//   2 fingers: On2FingerSwipeStart, On2FingerSwipe, On2FingerSwipeEnd,
//              OnTouchStart2Fingers, OnTouchDown2Fingers, OnTouchUp2Fingers,
//              OnCancel2Fingers, then on a swipe end to the right or left
//              OnSwipeRightEnd2Fingers / OnSwipeLeftEnd2Fingers;
//   1 finger:  OnTouchStart, OnTouchDown, OnTouchUp, OnSwipe, then on a swipe
//              end OnSwipeRightEnd / OnSwipeLeftEnd, OnLongTapStart,
//              OnLongTap, OnSimpleTap, OnDragStart, OnDrag, OnDragEnd,
//              OnDoubleTap.
// The gesture is read again after each notice (CurrentGestureure). When it
// wakes it sets the tweens' default ease to linear and marks its object to
// survive scene loads; when it is destroyed every notice is emptied. Main
// thread only.
class TouchEventController : public MonoSingleton<TouchEventController> {
public:
    using Notice = Engine::CallbackEvent<>;

    const std::optional<Platform::Gesture>& CurrentGestureure() const { return m_CurrentGesture; }
    // Empties every notice.
    void Clear();

    Notice OnSwipe;
    Notice OnSwipeLeftEnd;
    Notice OnSwipeRightEnd;
    Notice OnTouchStart;
    Notice OnTouchDown;
    Notice OnTouchUp;
    Notice OnLongTap;
    Notice OnLongTapStart;
    Notice OnDragStart;
    Notice OnDrag;
    Notice OnDragEnd;
    Notice OnSimpleTap;
    Notice On2FingerSwipeStart;
    Notice On2FingerSwipe;
    Notice On2FingerSwipeEnd;
    Notice OnTouchStart2Fingers;
    Notice OnTouchDown2Fingers;
    Notice OnTouchUp2Fingers;
    Notice OnCancel2Fingers;
    Notice OnSwipeLeftEnd2Fingers;
    Notice OnSwipeRightEnd2Fingers;
    Notice OnDoubleTap;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Raises `notice` when the current gesture has `fingers` and `kind` (and, unless None, `direction`).
    void Raise(Notice& notice, int fingers, Platform::GestureKind kind,
               Platform::SwipeDirection direction = Platform::SwipeDirection::None);

    std::optional<Platform::Gesture> m_CurrentGesture;
};

}  // namespace VadevFramework
