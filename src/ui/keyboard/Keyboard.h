#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/base/EnumReflection.h"
#include "engine/canvas/CallbackEvent.h"
#include "engine/canvas/Image.h"
#include "framework/core/MonoSingleton.h"
#include "ui/input/IFocusHandler.h"
#include "ui/input/SystemInputField.h"

namespace KeyboardModule {

class KeyboardKeyFunc;
class KeyboardValueKey;

NIMBO_ENUM(LayoutType, int, Alpha = 0, Symbol = 1, URL = 2, Email = 3, Numeric = 4)

// The in-world keyboard: a panel of keys in the scene that the wearer
// presses with the ray, one tap per key. It edits its own text line
// (InputField, a SliderInputField) and reports every change through its
// events, so that whatever opened it can mirror the text and the caret.
//
// One per process (Instance()). Its pages, keys and sounds are a template
// (assets/bundles/keyboard) that it only switches on and off. It is created
// hidden; PresentKeyboard shows it on the letter layout with shift and caps
// lock off, Close hides it and puts it back where it was created. While
// shown it closes itself CloseOnInactivityTime seconds of game time after
// the last key press or presentation. It listens to its text line from
// creation on, so every presentation reports its start text alike.
// Shift is one-shot (released by the next typed value unless caps lock is
// on); caps lock is a toggle that holds shift on. Main thread only.
class Keyboard : public VadevFramework::MonoSingleton<Keyboard>, public VadevFramework::IFocusHandler {
public:
    Engine::CallbackEvent<> OnTextSubmitted;
    Engine::CallbackEvent<const std::string&> OnTextUpdated;
    Engine::CallbackEvent<int> OnCaretPosUpdate;
    Engine::CallbackEvent<> OnClosed;
    Engine::CallbackEvent<> OnPrevious;
    Engine::CallbackEvent<> OnNext;
    Engine::CallbackEvent<> OnPlacement;
    Engine::CallbackEvent<bool> OnKeyboardShifted;

    Engine::Ref<VadevFramework::SystemInputField> InputField;
    bool SubmitOnEnter = true;
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Image> AlphaKeyboard;
    Engine::Ref<Engine::Image> NumericKeyboard;
    Engine::Ref<Engine::Image> AlphaSubKeys;
    bool CloseOnInactivity = true;
    float CloseOnInactivityTime = 15;

    void PresentKeyboard();
    void PresentKeyboard(const std::string& startText);
    void PresentKeyboard(LayoutType type);
    void PresentKeyboard(const std::string& startText, LayoutType type);
    void ActivateSpecificKeyboard(LayoutType type);
    void Close();
    void Clear();
    void UpdateCaretPosition(int newPos);
    void LocateKeyboard(const Engine::Transform& spawn);
    void RepositionKeyboard(glm::vec3 position, float verticalOffset);
    void ScaleToSize();
    void LookAtTargetOrigin();
    void SetScaleSizeValues(float minScale, float maxScale, float minDistance, float maxDistance);

    void AppendValue(const KeyboardValueKey& key);
    void FunctionKey(const KeyboardKeyFunc& key);

    void Enter();
    void Tab();
    void Space();
    void Backspace();
    void MoveCaretLeft();
    void MoveCaretRight();
    void Shift(bool newState);
    void CapsLock(bool newState);
    void Previous();
    void Next();
    void ResetClosingTime();
    void ResetKeyboardState();
    void ShowAlphaKeyboard();
    void ShowSymbolKeyboard();
    void ShowNumericKeyboard();
    bool TryToShowAlphaSubkeys();
    bool TryToShowURLSubkeys();
    bool TryToShowEmailSubkeys();
    void DisableAllKeyboards();
    void IndicateActivity();

    bool IsShifted() const { return m_IsShifted; }
    bool IsCapsLocked() const { return m_IsCapslocked; }
    LayoutType lastKeyboardLayout() const { return m_LastKeyboardLayout; }
    int caretPosition() const { return m_CaretPosition; }

    void OnFocus(Engine::PointerEventData* eventData) override;
    void OnUnFocus(Engine::PointerEventData* eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnFieldValueChanged(const std::string& text);
    // Inserts `value` at the field's caret and moves the caret past it.
    void InsertAtCaret(const std::u32string& value);
    void SetBackgroundSize(float width, float height);
    bool LetterPageActive() const;

    LayoutType m_LastKeyboardLayout = LayoutType::Alpha;
    float m_MaxScale = 1;
    float m_MinScale = 1;
    float m_MaxDistance = 3.5f;
    float m_MinDistance = 0.25f;
    float m_ClosingTime = 0;
    bool m_IsShifted = false;
    bool m_IsCapslocked = false;
    int m_CaretPosition = 0;
    glm::vec3 m_StartingScale{1.0f};
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    glm::vec3 m_InitPos{0.0f};
    glm::quat m_InitRot{1, 0, 0, 0};
};

}  // namespace KeyboardModule
