/*
 * Follows a tap through to text entry: a press records the world position, the tap turns it into a
 * cursor place and a caret index, and the handler's replies come back through OnReceiveKeyBoardMsg
 * until Clear unregisters the callback. m_ShowKeyBoard tells whether the callback is registered,
 * so a further tap while open only shows the keyboard again with a new index. The label may show
 * just part of the text, so indices are shifted by VisibleStart on the way out and back.
 */
#include "ui/keyboard/TouchInputField.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf32.h"
#include "framework/core/Container.h"
#include "ui/input/TouchEventController.h"

namespace VadevFramework {
namespace {

using TapListener = Engine::Delegate<void()>;

}  // namespace

void TouchInputField::Awake() { m_Handler = Container::Resolve<IKeyboardHandler>(); }

void TouchInputField::OnPointerEnter(Engine::PointerEventData&) {
    TouchEventController& touch = TouchEventController::Instance();
    touch.OnSimpleTap.AddListener(TapListener::Bind<&TouchInputField::OnTap>(this));
    m_Touch = Engine::Ref<TouchEventController>(&touch);
}

void TouchInputField::OnPointerExit(Engine::PointerEventData&) { StopTaps(); }

// Emptying m_Touch makes a second call, as on exit and then disable, do nothing.
void TouchInputField::StopTaps() {
    if (TouchEventController* touch = m_Touch.Get())
        touch->OnSimpleTap.RemoveListener(TapListener::Bind<&TouchInputField::OnTap>(this));
    m_Touch = Engine::Ref<TouchEventController>();
}

void TouchInputField::OnPointerDown(Engine::PointerEventData& eventData) {
    m_HoverPos = eventData.pointerCurrentRaycast.worldPosition;
}

std::u32string TouchInputField::LabelText() const {
    return m_TextComp ? Engine::ToUtf32(m_TextComp->text()) : std::u32string();
}

float TouchInputField::CharacterWidth(char32_t character) const {
    Engine::CharacterInfo info;
    if (!m_TextComp || !m_TextComp->font()) return 0;
    m_TextComp->font()->GetCharacterInfo(character, info, m_TextComp->fontSize(), Engine::FontStyle::Normal);
    return info.advance;
}

// With advances of 10 and 12, a press at 15 gives 22, the right edge of the second character. A
// press beyond the text also gives 22, and one left of the origin gives 10.
float TouchInputField::GetCursonXpos(float pointerDownXpos) const {
    const std::u32string text = LabelText();
    if (text.empty()) return 0;
    float sum = 0;
    for (char32_t c : text) {
        sum += CharacterWidth(c);
        if (pointerDownXpos <= sum) return sum;
    }
    return sum;
}

int TouchInputField::GetCursonSelectIndex() const {
    Engine::RectTransform* rect = dynamic_cast<Engine::RectTransform*>(transform());
    const float width = rect ? rect->rect().size().x : 0;
    // Half the width is added to count from the left edge when the origin is in the middle. At
    // width 200 and offset 30, a local x of -50 becomes 50; with advances of 10 and 12 the edges
    // are 40 and 52, so the index is 1.
    const float p = transform()->InverseTransformPoint(m_HoverPos).x + 0.5f * width;
    float a = m_Offset;
    int passed = 0;
    for (char32_t c : LabelText()) {
        a += CharacterWidth(c);
        if (p < a) break;
        ++passed;
    }
    return passed;
}

float TouchInputField::SetCursonByIndex(int index) const {
    const std::u32string text = LabelText();
    // A caret outside the label's range is drawn at the nearer end: with the visible start at 3, a
    // reply for index 1 arrives as -2 and gives width 0.
    index = std::clamp(index, 0, static_cast<int>(text.size()));
    float sum = 0;
    for (int i = 0; i < index; ++i) sum += CharacterWidth(text[static_cast<size_t>(i)]);
    return sum;
}

void TouchInputField::PlaceCursor(float x) {
    Engine::GameObject* cursor = m_Cursor.Get();
    if (!cursor) return;
    Engine::RectTransform* own = dynamic_cast<Engine::RectTransform*>(transform());
    const float height = own ? own->rect().size().y : 0;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(cursor->transform()))
        rect->SetAnchoredPosition({x, -0.5f * height});
}

void TouchInputField::HideCursor() {
    if (Engine::GameObject* cursor = m_Cursor.Get()) cursor->SetActive(false);
}

void TouchInputField::OnTap() {
    const float x = transform()->InverseTransformPoint(m_HoverPos).x;
    PlaceCursor(GetCursonXpos(x) + m_Offset);
    ShowKeyBoard();
}

void TouchInputField::ShowKeyBoard() {
    if (!m_Handler) return;
    if (!m_ShowKeyBoard) {
        m_ShowKeyBoard = true;
        if (Engine::GameObject* cursor = m_Cursor.Get()) cursor->SetActive(true);
        // The handler keeps this callback and may outlive the field, hence the Ref.
        Engine::Ref<TouchInputField> self(this);
        m_Handler->Register([self](const std::string& msg, int index, bool flag, bool complete) {
            if (TouchInputField* field = self.Get()) field->OnReceiveKeyBoardMsg(msg, index, flag, complete);
        });
    }
    // The label shows the visible range (masked for a password); the keyboard
    // gets the field's own text and an index into it.
    SystemInputField* input = m_InputField.Get();
    const std::string text = input ? input->text() : m_TextComp ? m_TextComp->text() : std::string();
    m_Handler->ShowKeyboard(text, GetCursonSelectIndex() + VisibleStart());
}

int TouchInputField::VisibleStart() const {
    SystemInputField* input = m_InputField.Get();
    return input ? input->drawStart() : 0;
}

void TouchInputField::OnReceiveKeyBoardMsg(const std::string& msg, int index, bool flag, bool complete) {
    if (SystemInputField* field = m_InputField.Get()) field->SetText(msg);
    if (flag) {
        PlaceCursor(SetCursonByIndex(index - VisibleStart()) + m_Offset);
    } else {
        m_ShowKeyBoard = false;
        HideCursor();
        Clear();
    }
    // Enter on the in-world keyboard comes with flag and complete both true, so the cursor placed
    // above is hidden again here. Clear then unregisters, so a later close is not reported as a
    // second completion.
    if (complete) {
        if (m_CompleteAction) m_CompleteAction(msg);
        m_ShowKeyBoard = false;
        HideCursor();
        Clear();
    }
}

void TouchInputField::Clear() {
    m_HoverPos = glm::vec3(0.0f);
    m_ShowKeyBoard = false;
    if (m_Handler) m_Handler->UnRegister();
}

void TouchInputField::OnDisable() {
    Clear();
    StopTaps();
    HideCursor();
}

}  // namespace VadevFramework
