/*
 * Ties a clicked text field to the shared keyboard: the click closes, presents and subscribes, and
 * the keyboard's notices then write the field's text, pass Enter on and finally release the
 * keyboard. m_Keyboard is set for as long as the three listeners are attached, and Unsubscribe is
 * the one place that takes them off, whether the keyboard closes or the field is destroyed.
 */
#include "ui/keyboard/KeyboardInputField.h"

#include "engine/core/GameObject.h"

namespace KeyboardModule {
namespace {

using TextListener = Engine::Delegate<void(const std::string&)>;
using Listener = Engine::Delegate<void()>;

}  // namespace

void KeyboardInputField::OnPointerClick(Engine::PointerEventData& eventData) {
    SystemInputField::OnPointerClick(eventData);
    Keyboard& keyboard = Keyboard::Instance();
    // Closing first makes a field that still holds the keyboard, this one included, let go through
    // OnKeyboardClosed. Otherwise the old field would take over this one's text, and a second
    // click here would add the listeners twice.
    keyboard.Close();
    keyboard.PresentKeyboard(text());
    keyboard.ActivateSpecificKeyboard(KeyboardLayout);
    if (SystemInputField* line = keyboard.InputField.Get()) line->SetCharacterLimit(characterLimit());
    if (Engine::Transform* spawn = KeyboardSpawnPoint.Get()) keyboard.LocateKeyboard(*spawn);
    m_Keyboard = Engine::Ref<Keyboard>(&keyboard);
    keyboard.OnTextUpdated.AddListener(TextListener::Bind<&KeyboardInputField::OnKeyboardText>(this));
    keyboard.OnClosed.AddListener(Listener::Bind<&KeyboardInputField::OnKeyboardClosed>(this));
    keyboard.OnTextSubmitted.AddListener(Listener::Bind<&KeyboardInputField::OnKeyboardSubmitted>(this));
    if (SystemInputField* line = keyboard.InputField.Get()) line->SetInputType(inputType());
}

void KeyboardInputField::OnKeyboardText(const std::string& value) { SetText(value); }

void KeyboardInputField::OnKeyboardSubmitted() { OnEnterButtonClick.Invoke(); }

void KeyboardInputField::Unsubscribe() {
    Keyboard* keyboard = m_Keyboard.Get();
    m_Keyboard = Engine::Ref<Keyboard>();
    if (!keyboard) return;
    keyboard->OnTextUpdated.RemoveListener(TextListener::Bind<&KeyboardInputField::OnKeyboardText>(this));
    keyboard->OnClosed.RemoveListener(Listener::Bind<&KeyboardInputField::OnKeyboardClosed>(this));
    keyboard->OnTextSubmitted.RemoveListener(Listener::Bind<&KeyboardInputField::OnKeyboardSubmitted>(this));
}

void KeyboardInputField::OnKeyboardClosed() {
    // Fetched before Unsubscribe, which empties m_Keyboard.
    Keyboard* keyboard = m_Keyboard.Get();
    Unsubscribe();
    if (SystemInputField* line = keyboard ? keyboard->InputField.Get() : nullptr)
        line->SetInputType(VadevFramework::InputType::Standard);
    DeactivateInputField();
}

void KeyboardInputField::OnFocus(Engine::PointerEventData*) {}

void KeyboardInputField::OnUnFocus(Engine::PointerEventData* eventData) {
    if (!eventData) return;
    Engine::GameObject* now = eventData->pointerCurrentRaycast.gameObject.Get();
    // A press on a key moves the pointer focus too, so it must not end the edit; pointing at
    // nothing does.
    if (now && now->tag() == "Keyboard") return;
    DeactivateInputField();
    Keyboard::Instance().Close();
}

void KeyboardInputField::OnDestroy() {
    // A field that goes while holding the keyboard must not be called again.
    Unsubscribe();
    SystemInputField::OnDestroy();
}

}  // namespace KeyboardModule
