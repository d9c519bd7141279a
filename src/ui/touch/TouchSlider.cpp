/*
 * Routes touch pad notices into one drag sequence, DragStart, DragStep and DragEnd, plus a
 * separate path for taps. Pointer enter and exit switch the subscriptions on and off. One-finger
 * and two-finger handlers are both subscribed, and each checks the pointer mode as it fires, so a
 * mode change needs no new subscription. m_IsCtrl marks a drag in progress and decides whether the
 * touch-up and exit callbacks run.
 */
#include "ui/touch/TouchSlider.h"

#include <algorithm>
#include <cmath>

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "ui/input/SwitchModeLogic.h"
#include "ui/input/TouchEventController.h"
#include "ui/threedof/ThreeDofManager.h"

namespace VadevFramework {
namespace {

using Notice = Engine::Delegate<void()>;

bool SpaceRay() { return ThreeDofManager::Instance().IsSpaceRayEnable(); }

}  // namespace

void TouchSlider::Awake() {
    // Falls back to the component's own rectangle; if its transform is not a RectTransform the
    // reference stays null and OnSimpleTap does nothing.
    if (!m_HoverRect)
        m_HoverRect = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(transform()));
}

float TouchSlider::Speed() const { return SpaceRay() ? m_Speed * 1.5f : m_Speed; }

void TouchSlider::Subscribe(bool subscribe) {
    TouchEventController& touch = TouchEventController::Instance();
    struct Row {
        TouchEventController::Notice& notice;
        Notice callback;
    } rows[] = {
        {touch.OnTouchStart, Notice::Bind<&TouchSlider::OnTouchStart>(this)},
        {touch.OnSwipe, Notice::Bind<&TouchSlider::OnTouchDown>(this)},
        {touch.OnTouchUp, Notice::Bind<&TouchSlider::OnTouchUp>(this)},
        {touch.OnTouchStart2Fingers, Notice::Bind<&TouchSlider::OnTouchTwoStart>(this)},
        {touch.OnTouchDown2Fingers, Notice::Bind<&TouchSlider::OnTouchTwoDown>(this)},
        {touch.OnTouchUp2Fingers, Notice::Bind<&TouchSlider::OnTouchTwoUp>(this)},
        {touch.OnSimpleTap, Notice::Bind<&TouchSlider::OnSimpleTap>(this)},
    };
    for (Row& row : rows) {
        // Removing first keeps a second enter from doubling a subscription, and also clears the
        // swipe rows if m_Swipe was turned off after they were added.
        row.notice.RemoveListener(row.callback);
        // Rows are told apart by the address of their notice: the tap row is the only one that
        // m_Swipe does not govern.
        bool swipeRow = &row.notice != &touch.OnSimpleTap;
        if (subscribe && (m_Swipe || !swipeRow)) row.notice.AddListener(row.callback);
    }
}

void TouchSlider::OnPointerEnter(Engine::PointerEventData&) {
    if (OnPointerEnterAction) OnPointerEnterAction();
    Subscribe(true);
}

void TouchSlider::OnPointerExit(Engine::PointerEventData&) {
    // Tested before m_IsCtrl is cleared below, so the exit callback runs only when the ray leaves
    // during a drag.
    if (m_IsCtrl && OnPointerExitAction) OnPointerExitAction();
    Subscribe(false);
    m_IsCtrl = false;
}

void TouchSlider::UnRegisterAll() {
    m_IsCtrl = false;
    Subscribe(false);
}

void TouchSlider::OnDisable() { UnRegisterAll(); }

void TouchSlider::OnTouchStart() {
    if (SpaceRay()) DragStart();
}
void TouchSlider::OnTouchDown() {
    if (SpaceRay()) DragStep();
}
void TouchSlider::OnTouchUp() {
    if (SpaceRay()) DragEnd();
}
void TouchSlider::OnTouchTwoStart() {
    if (!SpaceRay()) DragStart();
}
void TouchSlider::OnTouchTwoDown() {
    if (!SpaceRay()) DragStep();
}
void TouchSlider::OnTouchTwoUp() {
    if (!SpaceRay()) DragEnd();
}

void TouchSlider::DragStart() {
    m_IsCtrl = true;
    EventSystemManager::Instance().Send(ViewEventID::OnSliderSwipe, {true});
    if (TouchStartAction) TouchStartAction();
    // SwipeAction gets false when a drag starts and true when it ends, the reverse of the
    // OnSliderSwipe flag.
    if (SwipeAction) SwipeAction(false);
}

void TouchSlider::DragStep() {
    // Runs before the checks below, so the callback is told of the step even without a slider or
    // gesture.
    if (TouchDownAction) TouchDownAction();
    Engine::Slider* slider = m_Slider.Get();
    const auto& gesture = TouchEventController::Instance().CurrentGestureure();
    if (!slider || !gesture) return;
    float delta = m_Horziontal ? gesture->deltaPosition.x : gesture->deltaPosition.y;
    // With value 0.5, a change of 10 and m_Speed 0.01 the result is 0.6, or 0.65 in space-ray
    // mode.
    float value = std::clamp(slider->value() + delta * Speed(), 0.0f, 1.0f);
    if (m_Notify)
        slider->SetValue(value);
    else
        slider->SetValueWithoutNotify(value);
}

void TouchSlider::DragEnd() {
    EventSystemManager::Instance().Send(ViewEventID::OnSliderSwipe, {false});
    // The callback needs a drag that still holds control, while the event above and SwipeAction
    // below go out regardless.
    if (m_IsCtrl && TouchUpAction) TouchUpAction();
    m_IsCtrl = false;
    if (SwipeAction) SwipeAction(true);
}

void TouchSlider::OnSimpleTap() {
    Engine::Slider* slider = m_Slider.Get();
    const Engine::RectTransform* rect = m_HoverRect.Get();
    if (!slider || !rect) return;
    glm::vec3 dot = SwitchModeLogic::Instance().DotPos();
    auto corners = rect->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    float extent = m_Horziontal ? corners[2].x - corners[0].x : corners[1].y - corners[0].y;
    // A rectangle of no extent maps no dot to a value.
    if (std::abs(extent) < 1e-6f) return;
    // For a horizontal rectangle from x 2 to x 6, a dot at x 3 gives (3 - 2) / 4 = 0.25.
    float value = m_Horziontal ? (dot.x - corners[0].x) / extent : (dot.y - corners[0].y) / extent;
    // A tap notifies the slider's listeners whatever m_Notify says.
    slider->SetValue(value);
}

}  // namespace VadevFramework
