#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/canvas/CallbackEvent.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Text.h"
#include "engine/input/KeyEvent.h"
#include "ui/input/InputFieldCaret.h"
#include "ui/input/InputFieldEnums.h"

namespace VadevFramework {

// The single- and multi-line text field of the in-world UI: a selectable
// control that shows its text through a label, keeps a caret (the focus)
// and a selection (anchor to focus), validates typed characters by content
// type, limits the length, masks passwords, scrolls long text inside its
// label by the characters it shows, and takes key events while it is the
// UI's selected object.
//
// It differs from a toolkit's usual field in that it never opens a system
// on-screen keyboard (text comes from the in-world keyboard through
// SetText, or from key events), it stays in edit when the UI selection
// moves away (only DeactivateInputField, Escape or disabling end the edit),
// Return never ends an edit, SetText moves the caret to the end after the
// value-changed event, and the focus position is an overridable operation
// that logs "set caretpos:" with the new position at error level.
//
// Text unit: every position, length and limit counts code points of the
// text (the label's layout counts the same). The text is kept as code
// points; text() and the events give it as UTF-8.
//
// Activation is deferred: ActivateInputField asks, and the next late-frame
// step makes the field focused. Main thread only.
class SystemInputField : public Engine::Selectable,
                         public Engine::IUpdateSelectedHandler,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler,
                         public Engine::IPointerClickHandler,
                         public Engine::ISubmitHandler {
public:
    using SubmitEvent = Engine::CallbackEvent<const std::string&>;
    using OnChangeEvent = Engine::CallbackEvent<const std::string&>;
    // Replaces the built-in validation: the character to insert, or 0 to refuse it.
    using OnValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    static constexpr int k_MaxTextLength = 16382;
    static constexpr float kHScrollSpeed = 0.05f;
    static constexpr float kVScrollSpeed = 0.1f;
    static constexpr std::u32string_view kSeparators = U" .,\t\r\n";

    SystemInputField() = default;

    // Text.
    std::string text() const;
    const std::u32string& textCodePoints() const { return m_Text; }
    void SetText(std::string_view value);
    void SetText(std::u32string value);
    bool isFocused() const { return m_AllowInput; }
    bool wasCanceled() const { return m_WasCanceled; }
    bool multiLine() const { return m_LineType != LineType::SingleLine; }

    // Positions (code points; with the input method's composition string counted in).
    int caretPosition() const { return m_CaretSelectPosition + CompositionLength(); }
    void SetCaretPosition(int value);
    int selectionAnchorPosition() const { return caretPositionInternal(); }
    void SetSelectionAnchorPosition(int value);
    int selectionFocusPosition() const { return caretSelectPositionInternal(); }
    void SetSelectionFocusPosition(int value);
    int caretPositionInternal() const { return m_CaretPosition + CompositionLength(); }
    void SetCaretPositionInternal(int value);
    virtual int caretSelectPositionInternal() const { return m_CaretSelectPosition + CompositionLength(); }
    virtual void SetCaretSelectPositionInternal(int value);
    bool hasSelection() const { return caretPositionInternal() != caretSelectPositionInternal(); }

    // Settings.
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int value);
    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType value);
    LineType lineType() const { return m_LineType; }
    void SetLineType(LineType value);
    InputType inputType() const { return m_InputType; }
    void SetInputType(InputType value);
    int keyboardType() const { return m_KeyboardType; }
    void SetKeyboardType(int value);
    CharacterValidation characterValidation() const { return m_CharacterValidation; }
    void SetCharacterValidation(CharacterValidation value);
    bool readOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool value) { m_ReadOnly = value; }
    char32_t asteriskChar() const { return m_AsteriskChar; }
    void SetAsteriskChar(char32_t value);
    float caretBlinkRate() const { return m_CaretBlinkRate; }
    void SetCaretBlinkRate(float value);
    int caretWidth() const { return m_CaretWidth; }
    void SetCaretWidth(int value) { m_CaretWidth = value; }
    Engine::Color caretColor() const;
    void SetCaretColor(Engine::Color value) { m_CaretColor = value; }
    bool customCaretColor() const { return m_CustomCaretColor; }
    void SetCustomCaretColor(bool value) { m_CustomCaretColor = value; }
    Engine::Color selectionColor() const { return m_SelectionColor; }
    void SetSelectionColor(Engine::Color value) { m_SelectionColor = value; }
    Engine::Text* textComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Engine::Text* label);
    Engine::Graphic* placeholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Engine::Graphic* graphic) { m_Placeholder = Engine::Ref<Engine::Graphic>(graphic); }
    bool caretVisible() const { return m_CaretVisible; }
    int drawStart() const { return m_DrawStart; }
    int drawEnd() const { return m_DrawEnd; }
    // The caret object's graphic, made on the first late frame that draws.
    InputFieldCaret* caretRenderer() const;
    // On a mobile platform only when set; elsewhere always.
    bool shouldHideMobileInput() const;
    void SetShouldHideMobileInput(bool value) { m_HideMobileInput = value; }
    bool shouldActivateOnSelect() const;

    SubmitEvent& onEndEdit() { return m_OnEndEdit; }
    OnChangeEvent& onValueChanged() { return m_OnValueChanged; }
    OnChangeEvent& onValueChange() { return m_OnValueChanged; }
    void SetOnValidateInput(OnValidateInput validator) { m_OnValidateInput = std::move(validator); }

    // Operations.
    void ActivateInputField();
    void DeactivateInputField();
    void SelectAll();
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);
    void ForceLabelUpdate() { UpdateLabel(); }
    // Handles one key event; Finish when it ends the edit (Escape).
    EditState ProcessEvent(const Engine::KeyEvent& event) { return KeyPressed(event); }
    virtual void Append(const std::u32string& input);
    virtual void Append(char32_t input);

    // UI event system reactions.
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnUpdateSelected(Engine::BaseEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;

    // Layout values.
    float minWidth() const { return 0; }
    float preferredWidth() const;
    float flexibleWidth() const { return -1; }
    float minHeight() const { return 0; }
    float preferredHeight() const;
    float flexibleHeight() const { return -1; }
    int layoutPriority() const { return 1; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void DoStateTransition(Engine::SelectionState state, bool instant) override;
    // The selectable control's reaction to losing the selection; runs every
    // late frame while focused on a system-keyboard platform.
    virtual void OnFocusLost();
    // Stores the focus position, clamped to the text, without the log line.
    void StoreCaretSelectPosition(int value);

private:
    int CompositionLength() const;
    void ApplyContentType();
    void SetToCustom();
    void SetToCustomIfContentTypeIsNot(ContentType a, ContentType b);
    void ApplyLabelOverflow();
    char32_t ValidateChar(const std::u32string& text, int pos, char32_t ch) const;
    bool IsValidChar(char32_t ch) const;
    void Insert(char32_t ch);
    void Delete();
    void Backspace();
    void ForwardSpace();
    void SendOnValueChangedAndUpdateLabel();
    void MoveLeft(bool shift, bool ctrl);
    void MoveRight(bool shift, bool ctrl);
    void MoveUp(bool shift);
    void MoveDown(bool shift);
    int FindPrevWordBegin() const;
    int FindNextWordBegin() const;
    int LineUpIndex(int focus) const;
    int LineDownIndex(int focus) const;
    std::u32string SelectedText() const;
    EditState KeyPressed(const Engine::KeyEvent& event);
    void ActivateInputFieldInternal();
    void UpdateLabel();
    void FitVisibleRange(const std::u32string& processed);
    int CharacterIndexAtPress(const Engine::PointerEventData& eventData) const;
    bool MayDrag(const Engine::PointerEventData& eventData) const;
    void ShowCaret();
    void UpdateBlink();
    void UpdateDragScroll();
    void EnsureCaretObject();
    void UpdateGeometry();
    // Fill `quads` (cleared first) without allocating once it has grown.
    void CaretQuads(std::vector<InputFieldCaret::Quad>& quads) const;
    void SelectionQuads(std::vector<InputFieldCaret::Quad>& quads) const;

    Engine::Ref<Engine::Text> m_TextComponent;
    Engine::Ref<Engine::Graphic> m_Placeholder;
    ContentType m_ContentType = ContentType::Standard;
    InputType m_InputType = InputType::Standard;
    char32_t m_AsteriskChar = U'*';
    int m_KeyboardType = 0;
    LineType m_LineType = LineType::SingleLine;
    bool m_HideMobileInput = false;
    CharacterValidation m_CharacterValidation = CharacterValidation::None;
    int m_CharacterLimit = 0;
    SubmitEvent m_OnEndEdit;
    OnChangeEvent m_OnValueChanged;
    OnValidateInput m_OnValidateInput;
    Engine::Color m_CaretColor{50.0f / 255, 50.0f / 255, 50.0f / 255, 1};
    bool m_CustomCaretColor = false;
    Engine::Color m_SelectionColor{168.0f / 255, 206.0f / 255, 1, 192.0f / 255};
    std::u32string m_Text;
    float m_CaretBlinkRate = 0.85f;
    int m_CaretWidth = 1;
    bool m_ReadOnly = false;
    int m_CaretPosition = 0;
    int m_CaretSelectPosition = 0;
    Engine::TextGenerator m_InputTextCache;
    Engine::Ref<InputFieldCaret> m_CachedInputRenderer;
    std::vector<InputFieldCaret::Quad> m_Quads;  // the quads of the frame, reused
    bool m_PreventFontCallback = false;
    bool m_AllowInput = false;
    bool m_ShouldActivateNextUpdate = false;
    bool m_UpdateDrag = false;
    bool m_DragPositionOutOfBounds = false;
    glm::vec2 m_DragPoint{0.0f};
    float m_NextDragScrollTime = 0;
    bool m_CaretVisible = false;
    bool m_Blinking = false;
    float m_BlinkStartTime = 0;
    int m_DrawStart = 0;
    int m_DrawEnd = 0;
    std::u32string m_OriginalText;
    bool m_WasCanceled = false;
    bool m_HasDoneFocusTransition = false;
    Engine::KeyEvent m_ProcessingEvent;
};

}  // namespace VadevFramework
