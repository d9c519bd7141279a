/*
 * Polls the keyboard's shift and caps-lock state and a button's interactable flag each frame and
 * copies the result onto buttons, labels and images. The interactable flag that one component sets
 * on a page button is what another turns into a grey or normal colour.
 */
#include "ui/keyboard/KeyboardHighlights.h"

#include "ui/keyboard/Keyboard.h"

namespace KeyboardModule {

void SymbolKeyboard::Update() {
    const bool shifted = Keyboard::Instance().IsShifted();
    if (Engine::Button* back = m_PageBck.Get()) back->SetInteractable(shifted);
    if (Engine::Button* forward = m_PageFwd.Get()) forward->SetInteractable(!shifted);
}

// The colours are read before the first Update, which may already paint the grey one over them.
void SymbolDisableHighlight::Start() {
    if (Engine::Text* label = m_TextField.Get()) m_StartingColor = label->color();
    if (Engine::Image* image = m_ImageField.Get()) m_StartingColor = image->color();
    m_Button = Engine::Ref<Engine::Button>(GetComponentInParent<Engine::Button>());
    Update();
}

void SymbolDisableHighlight::Update() {
    Engine::Button* button = m_Button.Get();
    if (!button) return;
    const Engine::Color color = button->interactable() ? m_StartingColor : m_DisabledColor;
    if (Engine::Text* label = m_TextField.Get()) label->SetColor(color);
    if (Engine::Image* image = m_ImageField.Get()) image->SetColor(color);
}

void CapsLockHighlight::Start() { m_Keyboard = Engine::Ref<Keyboard>(GetComponentInParent<Keyboard>()); }

void CapsLockHighlight::Update() {
    // An absent keyboard counts as caps lock off.
    if (Engine::Image* highlight = m_Highlight.Get()) highlight->SetEnabled(m_Keyboard && m_Keyboard->IsCapsLocked());
}

}  // namespace KeyboardModule
