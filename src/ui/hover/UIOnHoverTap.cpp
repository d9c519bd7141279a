/*
 * Turns a simple tap on the touch pad into a tap on the element under the ray. Enter subscribes
 * the touch and JoyClick handlers, and exit or disable removes them. m_OldTapID gates the main
 * action: a pointer-down or JoyClick stores this object's id, and exit sets it back to 0.
 */
#include "ui/hover/UIOnHoverTap.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "ui/input/TouchEventController.h"

namespace VadevFramework {

using Tap = Engine::Delegate<void()>;

void UIOnHoverTap::Subscribe() {
    TouchEventController& touch = TouchEventController::Instance();
    touch.OnSimpleTap.AddListener(Tap::Bind<&UIOnHoverTap::OnTap>(this));
    touch.OnTouchStart.AddListener(Tap::Bind<&UIOnHoverTap::OnTouchStart>(this));
    m_Listeners.Register(ViewEventID::JoyClick, OnEvent::Bind<&UIOnHoverTap::OnJoyClick>(this));
}

void UIOnHoverTap::Unsubscribe() {
    TouchEventController& touch = TouchEventController::Instance();
    // Listeners are removed by binding the same method and object again, so this list must stay in
    // step with Subscribe.
    touch.OnSimpleTap.RemoveListener(Tap::Bind<&UIOnHoverTap::OnTap>(this));
    touch.OnTouchStart.RemoveListener(Tap::Bind<&UIOnHoverTap::OnTouchStart>(this));
    m_Listeners.UnRegister(ViewEventID::JoyClick, OnEvent::Bind<&UIOnHoverTap::OnJoyClick>(this));
}

void UIOnHoverTap::OnPointerEnter(Engine::PointerEventData& eventData) {
    Button::OnPointerEnter(eventData);
    Subscribe();
    EventSystemManager::Instance().Send(ViewEventID::SpaceRayTap, {true});
}

void UIOnHoverTap::OnPointerDown(Engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    m_OldTapID = GetInstanceID();
}

void UIOnHoverTap::OnPointerExit(Engine::PointerEventData& eventData) {
    Button::OnPointerExit(eventData);
    Unsubscribe();
    EventSystemManager::Instance().Send(ViewEventID::SpaceRayTap, {false});
    m_OldTapID = 0;
}

void UIOnHoverTap::OnDisable() {
    Button::OnDisable();
    // Disabling need not bring a pointer exit, and the bound delegates would still call this
    // object.
    Unsubscribe();
}

void UIOnHoverTap::OnJoyClick(int, const Engine::ObjectArray&) { m_OldTapID = GetInstanceID(); }

void UIOnHoverTap::OnTouchStart() {
    if (Action action = m_TouchStartEvent) action();
}

void UIOnHoverTap::OnTap() {
    if (!IsInteractable()) return;
    // With a main action set and no press since entering, the id is 0 and the tap is dropped,
    // added events included. With no main action the id is not checked, and the added events run.
    if (m_TapEvent && m_OldTapID == 0) return;
    // From a copy: the action may replace itself (a dialog shown again while
    // up sets new actions) and so destroy its own captures while it runs.
    if (Action action = m_TapEvent) action();
    m_AddTapEvent.Invoke();
}

}  // namespace VadevFramework
