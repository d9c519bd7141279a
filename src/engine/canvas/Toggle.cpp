#include "engine/canvas/Toggle.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/ToggleGroup.h"

namespace Engine {

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = Ref<Graphic>(graphic);
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    SetToggleGroup(group, true);
    PlayEffect(true);
}

void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMemberValue) {
    if (ToggleGroup* old = m_Group.Get()) old->UnregisterToggle(this);
    if (setMemberValue) m_Group = Ref<ToggleGroup>(newGroup);
    if (newGroup && IsActive()) {
        newGroup->RegisterToggle(this);
        if (m_IsOn) newGroup->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (m_IsOn == value) return;
    m_IsOn = value;
    ToggleGroup* toggleGroup = group();
    if (toggleGroup && IsActive() && (m_IsOn || (!toggleGroup->AnyTogglesOn() && !toggleGroup->allowSwitchOff()))) {
        m_IsOn = true;
        toggleGroup->NotifyToggleOn(this, sendCallback);
    }
    PlayEffect(m_ToggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(m_IsOn);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* check = graphic()) check->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(group(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

}  // namespace Engine
