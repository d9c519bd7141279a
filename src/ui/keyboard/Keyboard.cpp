/*
 * Edits one text line from key presses and reports text, caret, shift and closing through events.
 * Presses enter at AppendValue and FunctionKey, which push back the closing deadline and then
 * change the line through InsertAtCaret, Backspace or the caret moves. Those edits start from the
 * field's own text and caret; m_CaretPosition is the copy sent with the events. PresentKeyboard
 * switches the object on before it picks a page, and Close reports before it switches the object
 * off, because OnDisable empties the line.
 */
#include "ui/keyboard/Keyboard.h"

#include <algorithm>
#include <climits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/text/Utf32.h"
#include "framework/util/UniError.h"
#include "ui/keyboard/KeyboardKeyFunc.h"
#include "ui/keyboard/KeyboardValueKey.h"

namespace KeyboardModule {

using VadevFramework::SystemInputField;

void Keyboard::Awake() {
    MonoSingleton::Awake();
    Engine::Transform* own = transform();
    // Scale and pose are taken before anything moves the keyboard: ScaleToSize multiplies this
    // scale, and Close returns to this pose.
    m_StartingScale = own->localScale();
    m_InitPos = own->position();
    m_InitRot = own->rotation();
    if (SystemInputField* field = InputField.Get()) {
        field->SetKeyboardType(INT_MAX);
        field->onValueChanged().AddListener(Engine::CallbackEvent<const std::string&>::Action(
            Engine::Delegate<void(const std::string&)>::Bind<&Keyboard::OnFieldValueChanged>(this)));
    }
    gameObject()->SetActive(false);
}

void Keyboard::OnDestroy() {
    // The delegate is bound to the same method and object as in Awake, so that it names the
    // listener added there.
    if (SystemInputField* field = InputField.Get())
        field->onValueChanged().RemoveListener(
            Engine::Delegate<void(const std::string&)>::Bind<&Keyboard::OnFieldValueChanged>(this));
    MonoSingleton::OnDestroy();
}

void Keyboard::OnFieldValueChanged(const std::string& text) { OnTextUpdated.Invoke(text); }

void Keyboard::LateUpdate() {
    if (Engine::Time::time() > m_ClosingTime && CloseOnInactivity) Close();
}

void Keyboard::OnDisable() {
    m_LastKeyboardLayout = LayoutType::Alpha;
    Clear();
}

// The deadline moves only while CloseOnInactivity is on. Code that turns the flag on for a shown
// keyboard has to call this as well, or LateUpdate compares the time with an old deadline and
// closes at once.
void Keyboard::ResetClosingTime() {
    if (CloseOnInactivity) m_ClosingTime = Engine::Time::time() + CloseOnInactivityTime;
}

void Keyboard::IndicateActivity() {
    ResetClosingTime();
    // The source is looked up at the first press and kept. Without one the keys are silent and the
    // lookup is repeated at the next press.
    if (!m_AudioSource) m_AudioSource = Engine::Ref<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
    if (Engine::AudioSource* sound = m_AudioSource.Get()) sound->Play();
}

void Keyboard::PresentKeyboard() {
    // The deadline is renewed before the object is switched on, so that LateUpdate can't meet the
    // one left from the last showing.
    ResetClosingTime();
    gameObject()->SetActive(true);
    // This has to follow SetActive: LetterPageActive asks for activity in the whole hierarchy, so
    // a page below an inactive keyboard would count as off and its subkeys would stay hidden.
    ActivateSpecificKeyboard(LayoutType::Alpha);
    OnPlacement.Invoke();
    if (SystemInputField* field = InputField.Get()) field->ActivateInputField();
}

void Keyboard::PresentKeyboard(const std::string& startText) {
    PresentKeyboard();
    // Clear comes before the start text is set; the other way round it would wipe that text.
    Clear();
    if (SystemInputField* field = InputField.Get()) field->SetText(startText);
}

void Keyboard::PresentKeyboard(LayoutType type) {
    PresentKeyboard();
    ActivateSpecificKeyboard(type);
}

void Keyboard::PresentKeyboard(const std::string& startText, LayoutType type) {
    PresentKeyboard(startText);
    ActivateSpecificKeyboard(type);
}

void Keyboard::ActivateSpecificKeyboard(LayoutType type) {
    DisableAllKeyboards();
    ResetKeyboardState();
    switch (type) {
        case LayoutType::Symbol: ShowSymbolKeyboard(); break;
        case LayoutType::URL:
        case LayoutType::Email:
            ShowAlphaKeyboard();
            // ShowAlphaKeyboard has just set the remembered layout to Alpha, so URL or Email is
            // written after it. The type arrives by value and is not touched by that reset, which
            // lets the ABC key pass in m_LastKeyboardLayout itself.
            if (LetterPageActive()) m_LastKeyboardLayout = type;
            break;
        case LayoutType::Numeric: ShowNumericKeyboard(); break;
        default:
            ShowAlphaKeyboard();
            TryToShowAlphaSubkeys();
            break;
    }
}

bool Keyboard::LetterPageActive() const { return AlphaKeyboard && AlphaKeyboard->gameObject()->activeInHierarchy(); }

void Keyboard::SetBackgroundSize(float width, float height) {
    if (bg && bg->rectTransform()) bg->rectTransform()->SetSizeDelta({width, height});
}

void Keyboard::ShowAlphaKeyboard() {
    if (AlphaKeyboard) AlphaKeyboard->gameObject()->SetActive(true);
    m_LastKeyboardLayout = LayoutType::Alpha;
    SetBackgroundSize(1250, 335);
}

void Keyboard::ShowSymbolKeyboard() { SetBackgroundSize(1250, 335); }

// The remembered layout is left alone here, so that the ABC key leads from the numbers back to the
// letter layout used before, such as Email.
void Keyboard::ShowNumericKeyboard() {
    if (NumericKeyboard) NumericKeyboard->gameObject()->SetActive(true);
    SetBackgroundSize(610, 335);
}

bool Keyboard::TryToShowAlphaSubkeys() {
    if (!LetterPageActive()) return false;
    if (AlphaSubKeys) AlphaSubKeys->gameObject()->SetActive(true);
    return true;
}

bool Keyboard::TryToShowURLSubkeys() {
    if (!LetterPageActive()) return false;
    m_LastKeyboardLayout = LayoutType::URL;
    return true;
}

bool Keyboard::TryToShowEmailSubkeys() {
    if (!LetterPageActive()) return false;
    m_LastKeyboardLayout = LayoutType::Email;
    return true;
}

void Keyboard::DisableAllKeyboards() {
    for (Engine::Image* page : {AlphaKeyboard.Get(), NumericKeyboard.Get(), AlphaSubKeys.Get()})
        if (page) page->gameObject()->SetActive(false);
}

// Shift and caps lock are released even when there is no field; the text and the caret event need
// one.
void Keyboard::Clear() {
    ResetKeyboardState();
    SystemInputField* field = InputField.Get();
    if (!field) return;
    field->MoveTextStart(false);
    field->SetText(std::string());
    m_CaretPosition = field->caretPosition();
    OnCaretPosUpdate.Invoke(m_CaretPosition);
}

void Keyboard::Shift(bool newState) {
    m_IsShifted = newState;
    OnKeyboardShifted.Invoke(newState);
    // Releasing shift also ends caps lock, which keeps the rule that caps lock implies shift.
    // Listeners have already been called by then, so on a plain Shift(false) they still read the
    // old caps lock state.
    if (m_IsCapslocked && !newState) m_IsCapslocked = false;
}

void Keyboard::CapsLock(bool newState) {
    // The flag is set before Shift runs, so listeners of OnKeyboardShifted already see the new
    // caps lock state.
    m_IsCapslocked = newState;
    Shift(newState);
}

void Keyboard::ResetKeyboardState() {
    m_IsCapslocked = false;
    Shift(false);
}

void Keyboard::UpdateCaretPosition(int newPos) {
    if (SystemInputField* field = InputField.Get()) field->SetCaretPosition(newPos);
    // The event carries m_CaretPosition, not newPos, so the callers in this class store the new
    // index in the member first.
    OnCaretPosUpdate.Invoke(m_CaretPosition);
}

// Works in code points, so one typed character moves the caret by one, however many bytes it takes
// in UTF-8. Without a field nothing happens.
void Keyboard::InsertAtCaret(const std::u32string& value) {
    SystemInputField* field = InputField.Get();
    if (!field) return;
    m_CaretPosition = field->caretPosition();
    std::u32string text = field->textCodePoints();
    // A full line refuses the insert, as the field's own typing does; the
    // field would otherwise cut the line's end to fit.
    const int limit = field->characterLimit();
    // With a limit of 5, "abcd" plus two characters makes 6 and is refused whole, while one more
    // character fits. A limit of 0 or less means no limit.
    if (limit > 0 && text.size() + value.size() > static_cast<size_t>(limit)) return;
    text.insert(static_cast<size_t>(std::clamp(m_CaretPosition, 0, static_cast<int>(text.size()))), value);
    // The text goes in before the caret moves, since the new index can lie past the end of the old
    // text: typing "c" after "ab" needs caret 3.
    field->SetText(std::move(text));
    m_CaretPosition += static_cast<int>(value.size());
    UpdateCaretPosition(m_CaretPosition);
}

void Keyboard::AppendValue(const KeyboardValueKey& key) {
    IndicateActivity();
    // The value is chosen before shift is released below. With Value "a" and ShiftValue "A", a
    // shifted press types "A" and the next one "a"; a key without a ShiftValue types its Value in
    // both states.
    const std::string& value = m_IsShifted && !key.ShiftValue.empty() ? key.ShiftValue : key.Value;
    if (!m_IsCapslocked) Shift(false);
    InsertAtCaret(Engine::ToUtf32(value));
}

void Keyboard::Space() { InsertAtCaret(U" "); }
void Keyboard::Tab() { InsertAtCaret(U"\t"); }

void Keyboard::Enter() {
    if (SubmitOnEnter) {
        // Listeners are told before Close, while the line still holds the submitted text.
        OnTextSubmitted.Invoke();
        Close();
    } else {
        InsertAtCaret(U"\n");
    }
}

void Keyboard::MoveCaretLeft() {
    SystemInputField* field = InputField.Get();
    if (!field) return;
    m_CaretPosition = field->caretPosition();
    if (m_CaretPosition <= 0) return;
    UpdateCaretPosition(--m_CaretPosition);
}

void Keyboard::MoveCaretRight() {
    SystemInputField* field = InputField.Get();
    if (!field) return;
    m_CaretPosition = field->caretPosition();
    // The index equal to the text size is the last valid one: it stands behind the last character.
    if (m_CaretPosition >= static_cast<int>(field->textCodePoints().size())) return;
    UpdateCaretPosition(++m_CaretPosition);
}

void Keyboard::Backspace() {
    SystemInputField* field = InputField.Get();
    if (!field) return;
    const int anchor = field->selectionAnchorPosition();
    const int focus = field->selectionFocusPosition();
    std::u32string text = field->textCodePoints();
    // Equal ends mean that nothing is selected, so the one character before the caret goes: "abc"
    // with caret 2 becomes "ac" with caret 1. At caret 0 the text stays, though the caret is still
    // reported.
    if (anchor == focus) {
        m_CaretPosition = field->caretPosition();
        OnCaretPosUpdate.Invoke(m_CaretPosition);
        if (m_CaretPosition <= 0 || m_CaretPosition > static_cast<int>(text.size())) return;
        --m_CaretPosition;
        text.erase(static_cast<size_t>(m_CaretPosition), 1);
        field->SetText(std::move(text));
        UpdateCaretPosition(m_CaretPosition);
        return;
    }
    // The selection may have been drawn in either direction, so the ends are sorted first. In
    // "hello", anchor 4 and focus 1 give 1 to 4, which leaves "ho" with the caret at 1.
    const int from = std::clamp(std::min(anchor, focus), 0, static_cast<int>(text.size()));
    const int to = std::clamp(std::max(anchor, focus), 0, static_cast<int>(text.size()));
    text.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    field->SetText(std::move(text));
    field->SetCaretPosition(from);
    OnCaretPosUpdate.Invoke(m_CaretPosition);
    m_CaretPosition = field->caretPosition();
    OnCaretPosUpdate.Invoke(m_CaretPosition);
    // Both ends are put on the caret, so that the next Backspace finds no selection and deletes a
    // single character.
    field->SetSelectionAnchorPosition(m_CaretPosition);
    field->SetSelectionFocusPosition(m_CaretPosition);
}

void Keyboard::FunctionKey(const KeyboardKeyFunc& key) {
    IndicateActivity();
    switch (key.m_ButtonFunction) {
        case Function::Enter: Enter(); break;
        case Function::Tab: Tab(); break;
        case Function::ABC: ActivateSpecificKeyboard(m_LastKeyboardLayout); break;
        case Function::Symbol: ActivateSpecificKeyboard(LayoutType::Symbol); break;
        case Function::Previous: MoveCaretLeft(); break;
        case Function::Next: MoveCaretRight(); break;
        case Function::Close: Close(); break;
        case Function::Shift: Shift(!m_IsShifted); break;
        case Function::CapsLock:
            // The flag flips before Shift is called: Shift(true) leaves it on, and Shift(false)
            // finds it already off.
            m_IsCapslocked = !m_IsCapslocked;
            Shift(m_IsCapslocked);
            break;
        case Function::Space: Space(); break;
        case Function::Backspace: Backspace(); break;
        case Function::Numeric: ActivateSpecificKeyboard(LayoutType::Numeric); break;
        case Function::UNDEFINED:
            Engine::Debug::LogError("The " + key.gameObject()->name() +
                                    " key on this keyboard hasn't been assigned a function.");
            break;
        default:
            // Dictate has no action, like a value outside the enumeration: the
            // press is reported and changes nothing.
            VadevFramework::UniError::Log("Keyboard", "FunctionKey", {{"Key", key.gameObject()->name()}},
                                          "no action for the function " + Engine::EnumToString(key.m_ButtonFunction));
            break;
    }
}

void Keyboard::Previous() { OnPrevious.Invoke(); }
void Keyboard::Next() { OnNext.Invoke(); }

void Keyboard::Close() {
    Engine::Transform* own = transform();
    own->SetPosition(m_InitPos);
    own->SetRotation(m_InitRot);
    // The limit belongs to one presentation; 0 lifts it, as InsertAtCaret checks only limits above
    // 0.
    if (SystemInputField* field = InputField.Get()) field->SetCharacterLimit(0);
    OnClosed.Invoke();
    gameObject()->SetActive(false);
}

void Keyboard::LocateKeyboard(const Engine::Transform& spawn) {
    transform()->SetPosition(spawn.position());
    transform()->SetRotation(spawn.rotation());
}

// The position comes first because both the scale and the facing are worked out from it. The
// second argument is ignored.
void Keyboard::RepositionKeyboard(glm::vec3 position, float) {
    transform()->SetPosition(position);
    ScaleToSize();
    LookAtTargetOrigin();
}

void Keyboard::SetScaleSizeValues(float minScale, float maxScale, float minDistance, float maxDistance) {
    m_MinScale = minScale;
    m_MaxScale = maxScale;
    m_MinDistance = minDistance;
    m_MaxDistance = maxDistance;
}

void Keyboard::ScaleToSize() {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const float distance = glm::distance(transform()->position(), camera->transform()->position());
    float scale;
    if (m_MaxDistance == m_MinDistance) {
        // An empty distance range is a step: the nearest scale below it, the farthest from it on.
        scale = distance < m_MinDistance ? m_MinScale : m_MaxScale;
    } else {
        // Linear between the two distances: with scales 1 to 2 and distances 0.25 to 3.5, a
        // distance of 1.875 is halfway and gives 1.5. Distances outside the range overshoot and
        // are cut by the clamp below.
        scale = m_MinScale + (distance - m_MinDistance) / (m_MaxDistance - m_MinDistance) * (m_MaxScale - m_MinScale);
    }
    // The bounds are sorted because std::clamp needs low before high, and a range that shrinks
    // with distance has m_MinScale above m_MaxScale.
    scale = std::clamp(scale, std::min(m_MinScale, m_MaxScale), std::max(m_MinScale, m_MaxScale));
    // Scaling from the starting scale, not the current one, keeps repeated calls from adding up.
    transform()->SetLocalScale(scale * m_StartingScale);
}

void Keyboard::LookAtTargetOrigin() {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const glm::vec3 toCamera = camera->transform()->position() - transform()->position();
    // A camera at the keyboard's own position gives no direction, and normalizing a zero vector
    // would divide by zero.
    if (glm::dot(toCamera, toCamera) <= 0) return;
    const glm::quat look = glm::quatLookAtLH(glm::normalize(toCamera), glm::vec3(0, 1, 0));
    // The look rotation turns local +Z toward the camera; the half turn about Y then makes +Z
    // point away from it.
    transform()->SetRotation(look * glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
}

void Keyboard::OnFocus(Engine::PointerEventData*) {}

void Keyboard::OnUnFocus(Engine::PointerEventData*) { Instance().Close(); }

}  // namespace KeyboardModule
