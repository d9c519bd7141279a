#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Object.h"

namespace VadevFramework {

// A toggle that colours its label by its state, at once: the on colour while
// on, else the colour of its look (normal, highlighted, pressed, disabled;
// selected changes nothing). The label follows the value while the toggle
// is enabled (applied once when it is enabled). Main thread only.
class ToggleEx : public Engine::Toggle {
public:
    ToggleEx() = default;

    Engine::Text* text() const { return m_Text.Get(); }
    void SetText(Engine::Text* text) { m_Text = Engine::Ref<Engine::Text>(text); }
    Engine::Color normalTextColor() const { return m_NormalTextColor; }
    void SetNormalTextColor(Engine::Color color) { m_NormalTextColor = color; }
    Engine::Color highlightedTextColor() const { return m_HighlightedTextColor; }
    void SetHighlightedTextColor(Engine::Color color) { m_HighlightedTextColor = color; }
    Engine::Color pressedTextColor() const { return m_PressedTextColor; }
    void SetPressedTextColor(Engine::Color color) { m_PressedTextColor = color; }
    Engine::Color disabledTextColor() const { return m_DisabledTextColor; }
    void SetDisabledTextColor(Engine::Color color) { m_DisabledTextColor = color; }
    Engine::Color isOnTextColor() const { return m_IsOnTextColor; }
    void SetIsOnTextColor(Engine::Color color) { m_IsOnTextColor = color; }

protected:
    void DoStateTransition(Engine::SelectionState state, bool instant) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(bool value);

private:
    Engine::Delegate<void(bool)> Listener() {
        return Engine::Delegate<void(bool)>::Bind<&ToggleEx::OnValueChanged>(this);
    }

    Engine::Ref<Engine::Text> m_Text;
    Engine::Color m_NormalTextColor = Engine::Color::white();
    Engine::Color m_HighlightedTextColor = Engine::Color::white();
    Engine::Color m_PressedTextColor = Engine::Color::white();
    Engine::Color m_DisabledTextColor = Engine::Color::white();
    Engine::Color m_IsOnTextColor = Engine::Color::white();
};

}  // namespace VadevFramework
