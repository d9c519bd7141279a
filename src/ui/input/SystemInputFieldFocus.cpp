// SystemInputField: activation and focus, pointer press and drag, the
// label's visible range, the caret blink and the layout values. The text,
// its rules and the key handling are in SystemInputField.cpp.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PlatformTraits.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/InputMethod.h"
#include "engine/text/Utf32.h"
#include "ui/input/InputFieldLayout.h"
#include "ui/input/SystemInputField.h"

namespace VadevFramework {
namespace {

int FocusTextLength(const std::u32string& text) { return static_cast<int>(text.size()); }

}  // namespace

void SystemInputField::Awake() {
    Selectable::Awake();
    ApplyLabelOverflow();
}

// The visible range is reset to the whole text before the label is rebuilt, so a scroll position
// from an earlier enabled period does not carry over.
void SystemInputField::OnEnable() {
    Selectable::OnEnable();
    m_DrawStart = 0;
    m_DrawEnd = FocusTextLength(m_Text);
    UpdateLabel();
}

// DeactivateInputField returns at once when the field is not focused, so the blink flags are
// cleared here as well. The quads are emptied by hand because UpdateGeometry, which would do it,
// runs from the late-frame step.
void SystemInputField::OnDisable() {
    DeactivateInputField();
    m_Blinking = false;
    m_CaretVisible = false;
    if (InputFieldCaret* caret = m_CachedInputRenderer.Get()) caret->SetQuads({});  // no quads while disabled
    Selectable::OnDisable();
}

// Records a request that LateUpdate carries out. A missing label or font, or an inactive or
// non-interactable field, drops the request silently.
void SystemInputField::ActivateInputField() {
    if (!m_TextComponent || !m_TextComponent->font() || !IsActive() || !IsInteractable()) return;
    m_ShouldActivateNextUpdate = true;
}

// Order matters: the caret goes to the end first, and focus must be set before ShowCaret, which
// does nothing on an unfocused field. The text is saved here so that a cancelled edit can restore
// it. With no current event system the method leaves the field unfocused, and the request is
// already used up.
void SystemInputField::ActivateInputFieldInternal() {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return;
    if (events->currentSelectedGameObject() != gameObject()) events->SetSelectedGameObject(gameObject());
    Engine::InputMethod::SetImeCompositionMode(Engine::IMECompositionMode::On);
    MoveTextEnd(false);
    m_AllowInput = true;
    m_OriginalText = m_Text;
    m_WasCanceled = false;
    ShowCaret();
    UpdateLabel();
}

// Focus is cleared before the end-edit event is raised, so a listener that calls this again
// returns at once and the event fires once per edit. Without a label, or when not interactable,
// focus still ends but no text is restored and no event is raised.
void SystemInputField::DeactivateInputField() {
    if (!m_AllowInput) return;
    m_HasDoneFocusTransition = false;
    m_AllowInput = false;
    if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty());
    if (m_TextComponent && IsInteractable()) {
        // A cancelled edit restores its text before the event, so listeners receive the original
        // value. The caret reset has to follow, because SetText leaves the caret at the end.
        if (m_WasCanceled) SetText(m_OriginalText);
        m_CaretPosition = m_CaretSelectPosition = 0;
        m_OnEndEdit.Invoke(text());
        Engine::InputMethod::SetImeCompositionMode(Engine::IMECompositionMode::Auto);
    }
    m_Blinking = false;
    m_CaretVisible = false;
}

void SystemInputField::OnSelect(Engine::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    if (shouldActivateOnSelect()) ActivateInputField();
}

void SystemInputField::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::InputButton::Left) return;
    ActivateInputField();
}

void SystemInputField::OnSubmit(Engine::BaseEventData&) {
    if (!IsActive() || !IsInteractable() || isFocused()) return;
    m_ShouldActivateNextUpdate = true;
}

// Runs just the base control's deselect reaction with a blank event. The focus flag is untouched,
// so the edit goes on.
void SystemInputField::OnFocusLost() {
    Engine::BaseEventData data;
    Selectable::OnDeselect(data);
}

// A latch: the first Pressed passes through and sets the flag, and from then on every requested
// state becomes Highlighted until DeactivateInputField clears it. Pressed followed by Normal is
// therefore shown as Pressed, then Highlighted.
void SystemInputField::DoStateTransition(Engine::SelectionState state, bool instant) {
    if (m_HasDoneFocusTransition)
        state = Engine::SelectionState::Highlighted;
    else if (state == Engine::SelectionState::Pressed)
        m_HasDoneFocusTransition = true;
    Selectable::DoStateTransition(state, instant);
}

void SystemInputField::LateUpdate() {
    if (m_ShouldActivateNextUpdate) {
        m_ShouldActivateNextUpdate = false;
        // A request that arrives while the field is already focused is consumed without a second
        // activation, which would move the caret and overwrite the text saved for cancelling.
        if (!isFocused()) {
            ActivateInputFieldInternal();
            return;
        }
    }
    // Blink and drag scrolling run before UpdateGeometry so that this frame's quads use the caret
    // visibility, positions and draw range they have just changed.
    UpdateBlink();
    UpdateDragScroll();
    if (Engine::PlatformTraits::Current().systemKeyboard && isFocused()) OnFocusLost();
    UpdateGeometry();
}

// The shared gate of the press and drag handlers. Its label test is what lets
// CharacterIndexAtPress dereference the label unchecked.
bool SystemInputField::MayDrag(const Engine::PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == Engine::InputButton::Left && m_TextComponent;
}

// Takes the hit point from world space into the label's space, finds the character in the visible
// slice, and adds the draw start to get a text position: index 3 with draw start 10 is 13.
int SystemInputField::CharacterIndexAtPress(const Engine::PointerEventData& eventData) const {
    const Engine::Transform* label = m_TextComponent->transform();
    const glm::vec3 local = label->InverseTransformPoint(eventData.pointerCurrentRaycast.worldPosition);
    return InputFieldLayout::CharacterIndexAt(m_TextComponent->cachedTextGenerator(), glm::vec2(local), multiLine(),
                                              m_TextComponent->pixelsPerUnit()) +
           m_DrawStart;
}

void SystemInputField::OnPointerDown(Engine::PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    if (Engine::EventSystem* events = Engine::EventSystem::current())
        events->SetSelectedGameObject(gameObject(), eventData);
    // Separates a press on a field already in edit from the one that starts it. Since activation
    // is deferred and puts the caret at the end, a starting press does not place the caret.
    const bool hadFocus = m_AllowInput;
    Selectable::OnPointerDown(eventData);
    if (Engine::PlatformTraits::Current().systemKeyboard) {
        OnSelect(eventData);
        return;
    }
    if (hadFocus) {
        // The index is read before UpdateLabel, while the layout and draw start still match what
        // was on screen at the press. Setting both positions to it collapses any selection.
        const int index = CharacterIndexAtPress(eventData);
        SetCaretPositionInternal(index);
        SetCaretSelectPositionInternal(index);
    }
    UpdateLabel();
    eventData.Use();
}

void SystemInputField::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (MayDrag(eventData)) m_UpdateDrag = true;
}

void SystemInputField::OnEndDrag(Engine::PointerEventData& eventData) {
    if (MayDrag(eventData)) m_UpdateDrag = false;
}

void SystemInputField::OnDrag(Engine::PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    // Moves just the focus, so the selection stretches from the anchor set earlier. The
    // label-space point is kept for UpdateDragScroll, which can go on scrolling while the pointer
    // rests outside.
    SetCaretSelectPositionInternal(CharacterIndexAtPress(eventData));
    const Engine::Transform* label = m_TextComponent->transform();
    m_DragPoint = glm::vec2(label->InverseTransformPoint(eventData.pointerCurrentRaycast.worldPosition));
    Engine::RectTransform* rect = m_TextComponent->rectTransform();
    m_DragPositionOutOfBounds = rect && !rect->rect().Contains(m_DragPoint);
    eventData.Use();
}

// The auto-scroll of a drag outside the label: one step each scroll period
// of real time while the drag stays outside.
void SystemInputField::UpdateDragScroll() {
    if (!m_UpdateDrag || !m_DragPositionOutOfBounds || !m_TextComponent) return;
    const float now = Engine::Time::unscaledTime();
    if (now < m_NextDragScrollTime) return;
    Engine::RectTransform* rect = m_TextComponent->rectTransform();
    if (!rect) return;
    const Engine::Rect bounds = rect->rect();
    // Scrolling follows one axis: vertical for multi-line, horizontal for single-line. Passing
    // true for shift keeps the anchor, so each step extends the selection.
    if (multiLine()) {
        if (m_DragPoint.y > bounds.yMax())
            MoveUp(true);
        else if (m_DragPoint.y < bounds.yMin())
            MoveDown(true);
    } else {
        if (m_DragPoint.x < bounds.xMin())
            MoveLeft(true, false);
        else if (m_DragPoint.x > bounds.xMax())
            MoveRight(true, false);
    }
    UpdateLabel();
    // Counted from now rather than from the missed time, so a slow frame gives one step and no
    // burst: at most about 10 steps a second for multi-line and 20 for single-line.
    m_NextDragScrollTime = now + (multiLine() ? kVScrollSpeed : kHScrollSpeed);
}

// Restarts the blink with the caret visible, so it stays solid right after a change. A rate of
// zero or less leaves it steadily visible.
void SystemInputField::ShowCaret() {
    if (!m_AllowInput) return;
    m_CaretVisible = true;
    m_BlinkStartTime = Engine::Time::unscaledTime();
    m_Blinking = m_CaretBlinkRate > 0;
}

// The caret is visible for the first half of each blink period, counted in
// real time from the last restart.
void SystemInputField::UpdateBlink() {
    if (!m_Blinking || !m_AllowInput || m_CaretBlinkRate <= 0) return;
    // The rate is in blinks per second: 0.85 gives a period of about 1.18 s, with the caret shown
    // for the first 0.59 s. The check above keeps a zero rate out of this division.
    const float period = 1.0f / m_CaretBlinkRate;
    const float phase = std::fmod(Engine::Time::unscaledTime() - m_BlinkStartTime, period);
    m_CaretVisible = phase < period * 0.5f;
}

void SystemInputField::UpdateLabel() {
    if (!m_TextComponent || !m_TextComponent->font() || m_PreventFontCallback) return;
    // Guards against re-entry: a call made while the label is being rebuilt returns at the top.
    // Any exit added below must clear the flag, or the label would stop updating.
    m_PreventFontCallback = true;
    std::u32string full = m_Text;
    const std::u32string composition = Engine::ToUtf32(Engine::InputMethod::compositionString());
    // The composition string goes into a copy, so unconfirmed input is shown without entering the
    // stored text.
    if (!composition.empty())
        full.insert(static_cast<size_t>(std::clamp(m_CaretPosition, 0, FocusTextLength(full))), composition);
    // One mask character per code point keeps positions in the masked text equal to positions in
    // the real one.
    std::u32string processed = m_InputType == InputType::Password ? std::u32string(full.size(), m_AsteriskChar) : full;
    if (m_Placeholder) m_Placeholder->SetEnabled(full.empty());
    if (!m_AllowInput) {
        m_DrawStart = 0;
        m_DrawEnd = FocusTextLength(m_Text);
    }
    if (!processed.empty()) {
        FitVisibleRange(processed);
        // Both ends are limited to the text before slicing, because a start past the end would
        // make substr throw. A range of 12 to 20 over 8 characters becomes 8 to 8, an empty slice.
        const int end = std::min(m_DrawEnd, FocusTextLength(processed));
        const int start = std::min(m_DrawStart, end);
        processed = processed.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
        ShowCaret();
    }
    m_TextComponent->SetText(Engine::ToUtf8(processed));
    Engine::RectTransform* rect = m_TextComponent->rectTransform();
    // Laid out at once, since the caret quads and pointer hit tests read this generator and must
    // match the slice just set.
    m_TextComponent->cachedTextGenerator().Populate(
        m_TextComponent->text(), m_TextComponent->GetGenerationSettings(rect ? rect->rect().size() : glm::vec2(0.0f)));
    m_PreventFontCallback = false;
}

// Lays out the whole text in a separate cache, because the label's own generator holds only the
// visible slice. The current range is passed in with the focus position, and the result becomes
// the new one.
void SystemInputField::FitVisibleRange(const std::u32string& processed) {
    Engine::RectTransform* rect = m_TextComponent->rectTransform();
    const glm::vec2 extents = rect ? rect->rect().size() : glm::vec2(0.0f);
    Engine::TextGenerationSettings settings = m_TextComponent->GetGenerationSettings(extents);
    // Lets lines beyond the label's height be laid out too, so the fit can reach text that is
    // currently scrolled out of view.
    settings.verticalOverflow = Engine::VerticalWrapMode::Overflow;
    m_InputTextCache.Populate(Engine::ToUtf8(processed), settings);
    const InputFieldLayout::Range range =
        multiLine() ? InputFieldLayout::FitMultiLine(m_InputTextCache, caretSelectPositionInternal(),
                                                     {m_DrawStart, m_DrawEnd}, extents.y)
                    : InputFieldLayout::FitSingleLine(m_InputTextCache, caretSelectPositionInternal(),
                                                      {m_DrawStart, m_DrawEnd}, extents.x);
    m_DrawStart = range.start;
    m_DrawEnd = range.end;
}

float SystemInputField::preferredWidth() const {
    if (!m_TextComponent) return 0;
    return m_TextComponent->preferredWidth();
}

// Measures the whole stored text at the label's current width, not the slice being shown, so
// scrolling does not change the wanted height. The division turns generator units into layout
// units.
float SystemInputField::preferredHeight() const {
    if (!m_TextComponent) return 0;
    Engine::RectTransform* rect = m_TextComponent->rectTransform();
    const float width = rect ? rect->rect().size().x : 0;
    return m_TextComponent->cachedTextGeneratorForLayout().GetPreferredHeight(
               text(), m_TextComponent->GetGenerationSettings(glm::vec2(width, 0))) /
           m_TextComponent->pixelsPerUnit();
}

}  // namespace VadevFramework
