#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "ui/keyboard/IKeyboardHandler.h"
#include "ui/keyboard/Keyboard.h"

namespace VadevFramework {

// The in-world keyboard as a text field's keyboard (the host box): showing
// it presents the keyboard with the field's text on the letter layout, and
// the keyboard's text, caret, Enter and close reach the registered
// callback. It listens to the keyboard only between Register and
// UnRegister (or its own end). Main thread only.
class PyloKeyboardHandler : public IKeyboardHandler {
public:
    PyloKeyboardHandler() = default;
    ~PyloKeyboardHandler() override;
    PyloKeyboardHandler(const PyloKeyboardHandler&) = delete;
    PyloKeyboardHandler& operator=(const PyloKeyboardHandler&) = delete;

    void ShowKeyboard(const std::string& msg, int index) override;
    void Register(KeyboardAction action) override;
    void UnRegister() override;

private:
    void UpdateTxt(const std::string& msg);
    void UpdateCaretPos(int pos);
    void OnEnterDown();
    void OnClose();
    // The callback with the last text and the keyboard line's caret.
    void Report(int caret);
    int KeyboardCaret() const;
    void Unsubscribe();

    KeyboardAction m_Act;
    std::optional<std::string> m_Msg;
    bool m_Flag = false;
    bool m_Complete = false;
    Engine::Ref<KeyboardModule::Keyboard> m_Keyboard;  // while subscribed
};

}  // namespace VadevFramework
