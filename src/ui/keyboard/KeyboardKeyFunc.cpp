/*
 * Hands each click on the key's button to the keyboard through a Ref, so a click after the key is
 * gone does nothing.
 */
#include "ui/keyboard/KeyboardKeyFunc.h"

#include "ui/keyboard/Keyboard.h"

namespace KeyboardModule {

void KeyboardKeyFunc::Awake() { m_Button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>()); }

void KeyboardKeyFunc::Start() {
    Engine::Button* own = m_Button.Get();
    if (!own) return;
    Engine::Ref<KeyboardKeyFunc> self(this);
    own->onClick.RemoveAllListeners();
    own->onClick.AddListener([self] {
        if (KeyboardKeyFunc* key = self.Get()) Keyboard::Instance().FunctionKey(*key);
    });
}

}  // namespace KeyboardModule
