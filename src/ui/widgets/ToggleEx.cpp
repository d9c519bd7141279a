/*
 * Colours the label from two sides: the value-changed listener picks the on or normal colour, and
 * state transitions pick the look's colour while the toggle is off.
 */
#include "ui/widgets/ToggleEx.h"

namespace VadevFramework {

void ToggleEx::OnValueChanged(bool value) {
    if (Engine::Text* label = text()) label->SetColor(value ? m_IsOnTextColor : m_NormalTextColor);
}

void ToggleEx::DoStateTransition(Engine::SelectionState state, bool instant) {
    Toggle::DoStateTransition(state, instant);
    Engine::Text* label = text();
    // The on colour outranks the look: hovering or pressing leaves an on label as OnValueChanged
    // set it.
    if (isOn() || !label) return;
    switch (state) {
        case Engine::SelectionState::Normal: label->SetColor(m_NormalTextColor); break;
        case Engine::SelectionState::Highlighted: label->SetColor(m_HighlightedTextColor); break;
        case Engine::SelectionState::Pressed: label->SetColor(m_PressedTextColor); break;
        case Engine::SelectionState::Disabled: label->SetColor(m_DisabledTextColor); break;
        case Engine::SelectionState::Selected: break;
    }
}

void ToggleEx::OnEnable() {
    Toggle::OnEnable();
    // Catches up with a value changed while no listener was attached.
    OnValueChanged(isOn());
    onValueChanged.AddListener(Listener());
}

void ToggleEx::OnDisable() {
    Toggle::OnDisable();
    onValueChanged.RemoveListener(Listener());
}

}  // namespace VadevFramework
