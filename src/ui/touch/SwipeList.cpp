/*
 * Turns touch pad gestures and view events into target offsets for the content rectangle and
 * tweens it there. Drags and steps pass through MoveTo, which allows the margins, while a lifted
 * finger goes through DoEndTweener, which does not. Both end in Tween, which owns the single
 * running move, so a new target replaces the old one. Heights are measured again for each move, so
 * content that grew or shrank is limited by its present size.
 */
#include "ui/touch/SwipeList.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "framework/events/ids/ViewEventID.h"
#include "ui/input/TouchEventController.h"
#include "ui/threedof/ThreeDofManager.h"

namespace VadevFramework {
namespace {

using Notice = Engine::Delegate<void()>;

// The y of the current gesture, as its latest change (true) or its position (false); 0 when there
// is no gesture.
float GestureY(bool delta) {
    const auto& gesture = TouchEventController::Instance().CurrentGestureure();
    if (!gesture) return 0;
    return delta ? gesture->deltaPosition.y : gesture->position.y;
}

}  // namespace

void SwipeList::Enable() {
    if (m_AutoActive) RegisterGestures(true);
    if (m_AutoScroll) RegisterEdges(true);
}

void SwipeList::Disable() {
    if (m_AutoActive) RegisterGestures(false);
    if (m_AutoScroll) RegisterEdges(false);
}

void SwipeList::Active(bool active) { RegisterGestures(active); }

void SwipeList::OnPointerEnter(Engine::PointerEventData&) {
    if (!m_AutoActive) RegisterGestures(true);
}

void SwipeList::OnPointerExit(Engine::PointerEventData&) {
    if (!m_AutoActive) RegisterGestures(false);
}

void SwipeList::OnDestroy() {
    RegisterGestures(false);
    RegisterEdges(false);
    if (m_MoveTweener) m_MoveTweener->Kill();
}

// Removal runs first even when registering, so repeated calls leave one subscription each. The
// delegates are built anew on each call, so removal relies on delegates to the same method and
// object comparing equal.
void SwipeList::RegisterGestures(bool registered) {
    TouchEventController& touch = TouchEventController::Instance();
    Notice start = Notice::Bind<&SwipeList::TwoTouchStart>(this);
    Notice swipe = Notice::Bind<&SwipeList::OnTwoFingersSwipe>(this);
    Notice end = Notice::Bind<&SwipeList::SwipeEnd>(this);
    // Unregistering takes both modes' subscriptions away.
    for (auto* notice : {&touch.OnTouchUp, &touch.On2FingerSwipe, &touch.OnTouchUp2Fingers, &touch.OnTouchStart,
                         &touch.OnSwipe, &touch.OnTouchStart2Fingers})
        for (const Notice& callback : {start, swipe, end}) notice->RemoveListener(callback);
    m_Listeners.UnRegister(ViewEventID::OnMoveEnd, OnEvent::Bind<&SwipeList::OnMoveEnd>(this));
    if (!registered) return;
    // The mode is read only here; a later mode change takes effect at the next registration.
    if (ThreeDofManager::Instance().IsSpaceRayEnable()) {
        touch.OnTouchUp.AddListener(end);
        touch.OnTouchStart.AddListener(start);
        touch.OnSwipe.AddListener(swipe);
    } else {
        touch.On2FingerSwipe.AddListener(swipe);
        touch.OnTouchStart2Fingers.AddListener(start);
        touch.OnTouchUp2Fingers.AddListener(end);
    }
    m_Listeners.Register(ViewEventID::OnMoveEnd, OnEvent::Bind<&SwipeList::OnMoveEnd>(this));
}

void SwipeList::RegisterEdges(bool registered) {
    OnEvent ceiling = OnEvent::Bind<&SwipeList::OnReachCeiling>(this);
    OnEvent floor = OnEvent::Bind<&SwipeList::OnReachFloor>(this);
    if (registered) {
        m_Listeners.Register(ViewEventID::OnReachCeiling, ceiling);
        m_Listeners.Register(ViewEventID::OnReachFloor, floor);
    } else {
        m_Listeners.UnRegister(ViewEventID::OnReachCeiling, ceiling);
        m_Listeners.UnRegister(ViewEventID::OnReachFloor, floor);
    }
}

float SwipeList::Offset() const { return m_Rect ? m_Rect->anchoredPosition().y : 0; }

// Without a rectangle the last height stands, which is either an earlier measurement or the value
// from SetHeight.
float SwipeList::Measure() {
    if (m_Rect) m_Height = m_Rect->rect().height;
    return m_Height;
}

void SwipeList::Tween(float to, float seconds, bool settle) {
    if (m_MoveTweener) m_MoveTweener->Kill();
    // Reset before the rectangle is checked, so that without one no finished tween stays behind.
    m_MoveTweener.reset();
    if (Engine::RectTransform* rect = m_Rect.Get()) {
        m_MoveTweener = Engine::Tweens::AnchorPosY(rect, to, seconds);
        m_MoveTweener->SetEase(settle ? Engine::Ease::OutQuart : Engine::Ease::Linear);
    }
}

// Example with content 1000, window 400, top margin 50 and bottom margin 30: a target of -80
// becomes -50, and 700 becomes 1000 - 400 + 30 = 630.
void SwipeList::MoveTo(float target) {
    float h = Measure();
    const float mask = m_MaskHeight;
    if (target <= -m_TopBoardY) {
        target = !m_SmallRectSliding && h <= mask ? 0 : -m_TopBoardY;
    } else {
        float bottom = h - mask + m_BotBoardY;
        // Content shorter than the window makes bottom small or negative, so it rests at
        // m_BotBoardY during a finger swipe with m_SmallRectSliding on, and at 0 otherwise.
        if (target >= bottom) target = h > mask ? bottom : (m_SmallRectSliding && isOn2FingerSwipe ? m_BotBoardY : 0);
    }
    Tween(target, kDragSeconds, false);
}

void SwipeList::DoEndTweener(float target) {
    float h = Measure();
    float end = std::max(target, 0.0f);
    // For content 300 in a window of 400 the limit is -100, so the offset falls back to 0 and not
    // to a negative value.
    if (end > h - m_MaskHeight) end = h > m_MaskHeight ? h - m_MaskHeight : 0;
    Tween(end, kSettleSeconds, true);
}

void SwipeList::TwoTouchStart() {
    // Stops a coasting list under the finger before the start position is taken; SwipeEnd measures
    // the travel from it.
    if (m_MoveTweener) m_MoveTweener->Kill();
    isOn2FingerSwipe = true;
    m_StartPosY = GestureY(false);
}

void SwipeList::OnTwoFingersSwipe() {
    if (m_MoveTweener) m_MoveTweener->Kill();
    isOn2FingerSwipe = true;
    // A finger change of 4 moves the target by 60 in space-ray mode and by 20 otherwise.
    float factor = ThreeDofManager::Instance().IsSpaceRayEnable() ? 15.0f : 5.0f;
    MoveTo(Offset() + GestureY(true) * factor);
}

void SwipeList::SwipeEnd() {
    float travel = m_StartPosY - GestureY(false);
    m_StartPosY = travel;
    if (std::abs(travel) <= kTapTravel) return;
    float target = Offset();
    // A last change above 1 counts as a flick. Start 300 and end 340 give travel -40; from offset
    // 100 with a window of 400 the target is 100 + 40 + 400 = 540. A slower lift only settles the
    // present offset.
    if (std::abs(GestureY(true)) > 1)
        target = travel < 0 ? target - travel + m_MaskHeight : target - travel - m_MaskHeight;
    DoEndTweener(target);
}

void SwipeList::OnMoveEnd(int, const Engine::ObjectArray&) {
    float h = Measure();
    Tween(h > m_MaskHeight ? h - m_MaskHeight : 0, kDragSeconds, false);
}

void SwipeList::IncrementDOAnchorPosY(float increment) {
    float h = Measure();
    float target = std::max(Offset() + increment, 0.0f);
    // Limits the step to the ends before MoveTo applies the margins, so a step does not use the
    // room past the ends that a drag may enter.
    if (target > h - m_MaskHeight) target = h > m_MaskHeight ? h - m_MaskHeight : 0;
    MoveTo(target);
}

void SwipeList::OnReachCeiling(int, const Engine::ObjectArray&) {
    // Cleared so that MoveTo sends short content to 0 and not to the bottom margin, which is kept
    // for finger swipes.
    isOn2FingerSwipe = false;
    IncrementDOAnchorPosY(-m_ScrollSpeed);
}

void SwipeList::OnReachFloor(int, const Engine::ObjectArray&) {
    isOn2FingerSwipe = false;
    IncrementDOAnchorPosY(m_ScrollSpeed);
}

}  // namespace VadevFramework
