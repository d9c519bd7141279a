/*
 * Gives the key's button its one click action and keeps the label in step with the keyboard's
 * shift notices. Both callbacks capture a Ref instead of this, because the keyboard's listener
 * stays attached after the key is gone.
 */
#include "ui/keyboard/KeyboardValueKey.h"

#include "ui/keyboard/Keyboard.h"

namespace KeyboardModule {

void KeyboardValueKey::Awake() { m_Button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>()); }

void KeyboardValueKey::Start() {
    if (Engine::Text* label = m_Text.Get()) label->SetText(Value);
    Engine::Ref<KeyboardValueKey> self(this);
    if (Engine::Button* own = m_Button.Get()) {
        own->onClick.RemoveAllListeners();
        own->onClick.AddListener([self] {
            if (KeyboardValueKey* key = self.Get()) Keyboard::Instance().AppendValue(*key);
        });
    }
    // The key may go before the keyboard: a gone key's subscription does nothing.
    Keyboard::Instance().OnKeyboardShifted.AddListener([self](bool shifted) {
        if (KeyboardValueKey* key = self.Get()) key->OnShifted(shifted);
    });
}

void KeyboardValueKey::OnShifted(bool shifted) {
    // With no ShiftValue the label stays at Value in both states.
    if (Engine::Text* label = m_Text.Get()) label->SetText(shifted && !ShiftValue.empty() ? ShiftValue : Value);
}

}  // namespace KeyboardModule
