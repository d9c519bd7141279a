#pragma once

#include "engine/canvas/CallbackEvent.h"
#include "engine/core/Transform.h"
#include "ui/input/IFocusHandler.h"
#include "ui/input/SystemInputField.h"
#include "ui/keyboard/Keyboard.h"

namespace KeyboardModule {

// A text field of the in-world UI that opens the in-world keyboard when
// clicked and mirrors the keyboard's text until the keyboard closes. While
// it holds the keyboard, the keyboard's line takes this field's character
// limit and input type (a password stays masked); the close releases the
// keyboard and ends this field's edit. Losing the pointer focus to
// anything but the keyboard (objects tagged "Keyboard") ends the edit and
// closes the keyboard. Main thread only.
class KeyboardInputField : public VadevFramework::SystemInputField, public VadevFramework::IFocusHandler {
public:
    Engine::Ref<Engine::Transform> KeyboardSpawnPoint;
    LayoutType KeyboardLayout = LayoutType::Numeric;
    Engine::CallbackEvent<> OnEnterButtonClick;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnFocus(Engine::PointerEventData* eventData) override;
    void OnUnFocus(Engine::PointerEventData* eventData) override;

protected:
    void OnDestroy() override;

private:
    void OnKeyboardText(const std::string& text);
    void OnKeyboardClosed();
    void OnKeyboardSubmitted();
    void Unsubscribe();

    Engine::Ref<Keyboard> m_Keyboard;  // the keyboard while this field holds it
};

}  // namespace KeyboardModule
