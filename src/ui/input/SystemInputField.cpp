#include "ui/input/SystemInputField.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlatformTraits.h"
#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Clipboard.h"
#include "engine/input/InputMethod.h"
#include "engine/input/KeyEventQueue.h"
#include "engine/text/Utf32.h"
#include "ui/input/InputFieldLayout.h"
#include "ui/input/InputValidation.h"

namespace VadevFramework {
namespace {

using Engine::KeyCode;

int Length(const std::u32string& text) { return static_cast<int>(text.size()); }

}  // namespace

std::string SystemInputField::text() const { return Engine::ToUtf8(m_Text); }

void SystemInputField::SetText(std::string_view value) { SetText(Engine::ToUtf32(value)); }

void SystemInputField::SetText(std::u32string value) {
    if (value == m_Text) return;
    std::erase(value, U'\0');
    if (m_LineType == LineType::SingleLine) std::erase_if(value, [](char32_t c) { return c == U'\n' || c == U'\t'; });
    if (m_OnValidateInput || m_CharacterValidation != CharacterValidation::None) {
        m_Text.clear();
        m_CaretPosition = m_CaretSelectPosition = Length(value);
        const int count = m_CharacterLimit > 0 ? std::min(m_CharacterLimit, Length(value)) : Length(value);
        for (int i = 0; i < count; ++i) {
            const char32_t c = ValidateChar(m_Text, Length(m_Text), value[static_cast<size_t>(i)]);
            if (c != 0) m_Text.push_back(c);
        }
    } else {
        m_Text = m_CharacterLimit > 0 && Length(value) > m_CharacterLimit ? value.substr(0, m_CharacterLimit) : value;
    }
    if (m_CaretPosition > Length(m_Text))
        m_CaretPosition = m_CaretSelectPosition = Length(m_Text);
    else if (m_CaretSelectPosition > Length(m_Text))
        m_CaretSelectPosition = Length(m_Text);
    SendOnValueChangedAndUpdateLabel();
    MoveTextEnd(false);
}

int SystemInputField::CompositionLength() const {
    return Engine::CodePointCount(Engine::InputMethod::compositionString());
}

void SystemInputField::SetCaretPosition(int value) {
    SetSelectionAnchorPosition(value);
    SetSelectionFocusPosition(value);
}

void SystemInputField::SetSelectionAnchorPosition(int value) {
    if (CompositionLength() != 0) return;
    m_CaretPosition = std::clamp(value, 0, Length(m_Text));
}

void SystemInputField::SetSelectionFocusPosition(int value) {
    if (CompositionLength() != 0) return;
    m_CaretSelectPosition = std::clamp(value, 0, Length(m_Text));
}

void SystemInputField::SetCaretPositionInternal(int value) { m_CaretPosition = std::clamp(value, 0, Length(m_Text)); }

void SystemInputField::StoreCaretSelectPosition(int value) {
    m_CaretSelectPosition = std::clamp(value, 0, Length(m_Text));
}

void SystemInputField::SetCaretSelectPositionInternal(int value) {
    StoreCaretSelectPosition(value);
    Engine::Debug::LogError("set caretpos:" + std::to_string(caretSelectPositionInternal()));
}

void SystemInputField::SetCharacterLimit(int value) {
    m_CharacterLimit = std::max(0, value);
    UpdateLabel();
}

void SystemInputField::SetContentType(ContentType value) {
    m_ContentType = value;
    ApplyContentType();
}

void SystemInputField::SetLineType(LineType value) {
    m_LineType = value;
    SetToCustomIfContentTypeIsNot(ContentType::Standard, ContentType::Autocorrected);
    ApplyLabelOverflow();
}

void SystemInputField::SetInputType(InputType value) {
    m_InputType = value;
    SetToCustom();
}

void SystemInputField::SetKeyboardType(int value) {
    if (value == 8) Engine::Debug::LogWarning("Keyboard type 8 is valid on one game console only");
    m_KeyboardType = value;
    SetToCustom();
}

void SystemInputField::SetCharacterValidation(CharacterValidation value) {
    m_CharacterValidation = value;
    SetToCustom();
}

void SystemInputField::SetAsteriskChar(char32_t value) {
    m_AsteriskChar = value;
    UpdateLabel();
}

void SystemInputField::SetCaretBlinkRate(float value) {
    m_CaretBlinkRate = value;
    if (m_AllowInput) ShowCaret();
}

Engine::Color SystemInputField::caretColor() const {
    if (m_CustomCaretColor || !m_TextComponent) return m_CaretColor;
    return m_TextComponent->color();
}

void SystemInputField::SetTextComponent(Engine::Text* label) {
    m_TextComponent = Engine::Ref<Engine::Text>(label);
    ApplyLabelOverflow();
    UpdateLabel();
}

bool SystemInputField::shouldHideMobileInput() const {
    return Engine::PlatformTraits::Current().mobile ? m_HideMobileInput : true;
}

bool SystemInputField::shouldActivateOnSelect() const { return !Engine::PlatformTraits::Current().tvOS; }

void SystemInputField::SetToCustom() {
    if (m_ContentType == ContentType::Custom) return;
    m_ContentType = ContentType::Custom;
    ApplyContentType();
}

void SystemInputField::SetToCustomIfContentTypeIsNot(ContentType a, ContentType b) {
    if (m_ContentType == a || m_ContentType == b) return;
    SetToCustom();
}

void SystemInputField::ApplyContentType() {
    struct Row {
        bool singleLine;
        InputType input;
        int keyboard;
        CharacterValidation validation;
    };
    auto apply = [this](Row row) {
        if (row.singleLine) m_LineType = LineType::SingleLine;
        m_InputType = row.input;
        m_KeyboardType = row.keyboard;
        m_CharacterValidation = row.validation;
    };
    switch (m_ContentType) {
        case ContentType::Standard: apply({false, InputType::Standard, 0, CharacterValidation::None}); break;
        case ContentType::Autocorrected: apply({false, InputType::AutoCorrect, 0, CharacterValidation::None}); break;
        case ContentType::IntegerNumber: apply({true, InputType::Standard, 4, CharacterValidation::Integer}); break;
        case ContentType::DecimalNumber: apply({true, InputType::Standard, 2, CharacterValidation::Decimal}); break;
        case ContentType::Alphanumeric: apply({true, InputType::Standard, 1, CharacterValidation::Alphanumeric}); break;
        case ContentType::Name: apply({true, InputType::Standard, 6, CharacterValidation::Name}); break;
        case ContentType::EmailAddress: apply({true, InputType::Standard, 7, CharacterValidation::EmailAddress}); break;
        case ContentType::Password: apply({true, InputType::Password, 0, CharacterValidation::None}); break;
        case ContentType::Pin: apply({true, InputType::Password, 4, CharacterValidation::Integer}); break;
        case ContentType::Custom: break;
    }
    ApplyLabelOverflow();
}

void SystemInputField::ApplyLabelOverflow() {
    if (!m_TextComponent) return;
    m_TextComponent->SetHorizontalOverflow(multiLine() ? Engine::HorizontalWrapMode::Wrap
                                                       : Engine::HorizontalWrapMode::Overflow);
}

char32_t SystemInputField::ValidateChar(const std::u32string& text, int pos, char32_t ch) const {
    if (m_OnValidateInput) return m_OnValidateInput(Engine::ToUtf8(text), pos, ch);
    if (m_CharacterValidation == CharacterValidation::None || !enabled()) return ch;
    return InputValidation::Validate(m_CharacterValidation, text, pos, ch, caretPositionInternal(),
                                     caretSelectPositionInternal());
}

bool SystemInputField::IsValidChar(char32_t ch) const {
    if (ch == U'\t' || ch == U'\n') return true;
    if (ch == 127) return false;
    return m_TextComponent && m_TextComponent->font() && m_TextComponent->font()->HasCharacter(ch);
}

void SystemInputField::Append(const std::u32string& input) {
    if (m_ReadOnly || Engine::PlatformTraits::Current().systemKeyboard) return;
    for (char32_t c : input)
        if (c >= U' ' || c == U'\t' || c == U'\r' || c == U'\n') Append(c);
}

void SystemInputField::Append(char32_t input) {
    if (m_ReadOnly || Engine::PlatformTraits::Current().systemKeyboard || Length(m_Text) >= k_MaxTextLength) return;
    const int pos = std::min(selectionFocusPosition(), selectionAnchorPosition());
    if (m_OnValidateInput)
        input = m_OnValidateInput(text(), pos, input);
    else if (m_CharacterValidation != CharacterValidation::None)
        input = ValidateChar(m_Text, pos, input);
    if (input == 0) return;
    Insert(input);
}

void SystemInputField::Insert(char32_t ch) {
    if (m_ReadOnly) return;
    Delete();
    if (m_CharacterLimit > 0 && Length(m_Text) >= m_CharacterLimit) return;
    m_Text.insert(m_Text.begin() + std::clamp(m_CaretPosition, 0, Length(m_Text)), ch);
    SetCaretPositionInternal(caretPositionInternal() + 1);
    SetCaretSelectPositionInternal(caretPositionInternal());
    m_OnValueChanged.Invoke(text());
}

void SystemInputField::Delete() {
    if (m_ReadOnly || m_CaretPosition == m_CaretSelectPosition) return;
    const int from = std::min(m_CaretPosition, m_CaretSelectPosition);
    const int to = std::max(m_CaretPosition, m_CaretSelectPosition);
    m_Text.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    m_CaretPosition = m_CaretSelectPosition = from;
}

void SystemInputField::Backspace() {
    if (m_ReadOnly) return;
    if (hasSelection()) {
        Delete();
    } else {
        if (m_CaretPosition <= 0) return;
        m_Text.erase(static_cast<size_t>(m_CaretPosition - 1), 1);
        m_CaretPosition = m_CaretSelectPosition = m_CaretPosition - 1;
    }
    SendOnValueChangedAndUpdateLabel();
}

void SystemInputField::ForwardSpace() {
    if (m_ReadOnly) return;
    if (hasSelection()) {
        Delete();
    } else {
        if (m_CaretPosition >= Length(m_Text)) return;
        m_Text.erase(static_cast<size_t>(m_CaretPosition), 1);
    }
    SendOnValueChangedAndUpdateLabel();
}

void SystemInputField::SendOnValueChangedAndUpdateLabel() {
    m_OnValueChanged.Invoke(text());
    UpdateLabel();
}

void SystemInputField::SelectAll() {
    SetCaretPositionInternal(Length(m_Text));
    SetCaretSelectPositionInternal(0);
}

void SystemInputField::MoveTextStart(bool shift) {
    if (shift) {
        SetCaretSelectPositionInternal(0);
    } else {
        SetCaretPositionInternal(0);
        SetCaretSelectPositionInternal(caretPositionInternal());
    }
    UpdateLabel();
}

void SystemInputField::MoveTextEnd(bool shift) {
    if (shift) {
        SetCaretSelectPositionInternal(Length(m_Text));
    } else {
        SetCaretPositionInternal(Length(m_Text));
        SetCaretSelectPositionInternal(caretPositionInternal());
    }
    UpdateLabel();
}

int SystemInputField::FindNextWordBegin() const {
    const int from = caretSelectPositionInternal() + 1;
    if (from >= Length(m_Text)) return Length(m_Text);
    const size_t found = m_Text.find_first_of(kSeparators, static_cast<size_t>(from));
    return found == std::u32string::npos ? Length(m_Text) : static_cast<int>(found) + 1;
}

int SystemInputField::FindPrevWordBegin() const {
    const int from = caretSelectPositionInternal() - 2;
    if (from < 0) return 0;
    const size_t found = m_Text.find_last_of(kSeparators, static_cast<size_t>(from));
    return found == std::u32string::npos ? 0 : static_cast<int>(found) + 1;
}

void SystemInputField::MoveLeft(bool shift, bool ctrl) {
    if (hasSelection() && !shift) {
        const int start = std::min(caretPositionInternal(), caretSelectPositionInternal());
        SetCaretPositionInternal(start);
        SetCaretSelectPositionInternal(start);
        return;
    }
    const int target = ctrl ? FindPrevWordBegin() : caretSelectPositionInternal() - 1;
    if (shift) {
        SetCaretSelectPositionInternal(target);
    } else {
        SetCaretPositionInternal(target);
        SetCaretSelectPositionInternal(caretPositionInternal());
    }
}

void SystemInputField::MoveRight(bool shift, bool ctrl) {
    if (hasSelection() && !shift) {
        const int end = std::max(caretPositionInternal(), caretSelectPositionInternal());
        SetCaretPositionInternal(end);
        SetCaretSelectPositionInternal(end);
        return;
    }
    const int target = ctrl ? FindNextWordBegin() : caretSelectPositionInternal() + 1;
    if (shift) {
        SetCaretSelectPositionInternal(target);
    } else {
        SetCaretPositionInternal(target);
        SetCaretSelectPositionInternal(caretPositionInternal());
    }
}

int SystemInputField::LineUpIndex(int focus) const {
    return multiLine() ? InputFieldLayout::LineUpIndex(m_InputTextCache, focus) : 0;
}

int SystemInputField::LineDownIndex(int focus) const {
    return multiLine() ? InputFieldLayout::LineDownIndex(m_InputTextCache, focus, Length(m_Text)) : Length(m_Text);
}

void SystemInputField::MoveUp(bool shift) {
    if (hasSelection() && !shift) {
        const int start = std::min(caretPositionInternal(), caretSelectPositionInternal());
        SetCaretPositionInternal(start);
        SetCaretSelectPositionInternal(start);
    }
    const int target = LineUpIndex(caretSelectPositionInternal());
    if (shift) {
        SetCaretSelectPositionInternal(target);
    } else {
        SetCaretPositionInternal(target);
        SetCaretSelectPositionInternal(caretPositionInternal());
    }
}

void SystemInputField::MoveDown(bool shift) {
    if (hasSelection() && !shift) {
        const int end = std::max(caretPositionInternal(), caretSelectPositionInternal());
        SetCaretPositionInternal(end);
        SetCaretSelectPositionInternal(end);
    }
    const int target = LineDownIndex(caretSelectPositionInternal());
    if (shift) {
        SetCaretSelectPositionInternal(target);
    } else {
        SetCaretPositionInternal(target);
        SetCaretSelectPositionInternal(caretPositionInternal());
    }
}

std::u32string SystemInputField::SelectedText() const {
    if (!hasSelection() || m_InputType == InputType::Password) return {};
    const int from = std::clamp(std::min(m_CaretPosition, m_CaretSelectPosition), 0, Length(m_Text));
    const int to = std::clamp(std::max(m_CaretPosition, m_CaretSelectPosition), 0, Length(m_Text));
    return m_Text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

EditState SystemInputField::KeyPressed(const Engine::KeyEvent& event) {
    const Engine::PlatformTraits traits = Engine::PlatformTraits::Current();
    const bool ctrl = traits.macOS ? event.command() : event.control();
    const bool shift = event.shift();
    const bool ctrlOnly = ctrl && !event.alt() && !shift;
    switch (event.keyCode) {
        case KeyCode::Backspace: Backspace(); return EditState::Continue;
        case KeyCode::Delete: ForwardSpace(); return EditState::Continue;
        case KeyCode::Home: MoveTextStart(shift); return EditState::Continue;
        case KeyCode::End: MoveTextEnd(shift); return EditState::Continue;
        case KeyCode::A:
            if (ctrlOnly) {
                SelectAll();
                return EditState::Continue;
            }
            break;
        case KeyCode::C:
            if (ctrlOnly) {
                Engine::Clipboard::SetSystemCopyBuffer(Engine::ToUtf8(SelectedText()));
                return EditState::Continue;
            }
            break;
        case KeyCode::V:
            if (ctrlOnly) {
                Append(Engine::ToUtf32(Engine::Clipboard::systemCopyBuffer()));
                return EditState::Continue;
            }
            break;
        case KeyCode::X:
            if (ctrlOnly) {
                Engine::Clipboard::SetSystemCopyBuffer(Engine::ToUtf8(SelectedText()));
                Delete();
                SendOnValueChangedAndUpdateLabel();
                return EditState::Continue;
            }
            break;
        case KeyCode::LeftArrow: MoveLeft(shift, ctrl); return EditState::Continue;
        case KeyCode::RightArrow: MoveRight(shift, ctrl); return EditState::Continue;
        case KeyCode::UpArrow: MoveUp(shift); return EditState::Continue;
        case KeyCode::DownArrow: MoveDown(shift); return EditState::Continue;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            if (m_LineType != LineType::MultiLineNewline) return EditState::Continue;
            break;
        case KeyCode::Escape: m_WasCanceled = true; return EditState::Finish;
        default: break;
    }
    char32_t c = event.character;
    if (!multiLine() && (c == U'\t' || c == U'\r' || c == U'\n')) return EditState::Continue;
    if (c == U'\r' || c == 3) c = U'\n';
    if (IsValidChar(c)) Append(c);
    if (c == 0 && CompositionLength() > 0) UpdateLabel();
    return EditState::Continue;
}

void SystemInputField::OnUpdateSelected(Engine::BaseEventData& eventData) {
    if (!isFocused()) return;
    bool consumed = false;
    while (Engine::KeyEventQueue::PopEvent(m_ProcessingEvent)) {
        if (m_ProcessingEvent.type == Engine::KeyEventType::KeyDown) {
            consumed = true;
            if (KeyPressed(m_ProcessingEvent) == EditState::Finish) {
                DeactivateInputField();
                break;
            }
        } else if (m_ProcessingEvent.type == Engine::KeyEventType::ExecuteCommand &&
                   m_ProcessingEvent.commandName == "SelectAll") {
            SelectAll();
            consumed = true;
        }
    }
    if (consumed) UpdateLabel();
    eventData.Use();
}

}  // namespace VadevFramework
