// SystemInputField: the caret object beside the label and the caret or
// selection quads it draws, at the end of each late frame.
#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputMethod.h"
#include "engine/rendering/Screen.h"
#include "ui/input/InputFieldLayout.h"
#include "ui/input/SystemInputField.h"

namespace VadevFramework {
namespace {

// The left edge of laid-out character `index`; past the last one, the last
// one's right edge (the end of the text); 0 with no characters.
float CursorX(const Engine::TextGenerator& gen, int index) {
    if (gen.characterCount() == 0) return 0;
    if (index < gen.characterCount()) return gen.characters()[static_cast<size_t>(index)].cursorPos.x;
    const Engine::UICharInfo& last = gen.characters().back();
    return last.cursorPos.x + last.charWidth;
}

// Quads are computed in the label's local space, so the caret object has to copy the label's whole
// placement for them to land on its characters. EnsureCaretObject puts both under one parent,
// which is what makes the copied local values mean the same for each. The copy is taken once, at
// creation.
void AlignWithLabel(Engine::RectTransform& caret, const Engine::RectTransform& label) {
    caret.SetLocalPosition(label.localPosition());
    caret.SetLocalRotation(label.localRotation());
    caret.SetLocalScale(label.localScale());
    caret.SetAnchorMin(label.anchorMin());
    caret.SetAnchorMax(label.anchorMax());
    caret.SetAnchoredPosition(label.anchoredPosition());
    caret.SetSizeDelta(label.sizeDelta());
    caret.SetPivot(label.pivot());
}

}  // namespace

InputFieldCaret* SystemInputField::caretRenderer() const { return m_CachedInputRenderer.Get(); }

// Creates the caret object while the reference is empty, so later frames reuse it. The label must
// exist, since it is dereferenced without a check; UpdateGeometry tests it first.
void SystemInputField::EnsureCaretObject() {
    if (m_CachedInputRenderer) return;
    auto* labelRect = dynamic_cast<Engine::RectTransform*>(m_TextComponent->transform());
    Engine::GameObject* caret =
        Engine::GameObject::Create<Engine::RectTransform>(gameObject()->name() + " Input Caret");
    caret->SetLayer(gameObject()->layer());
    caret->transform()->SetParent(m_TextComponent->transform()->parent(), false);
    caret->transform()->SetAsFirstSibling();
    if (labelRect) AlignWithLabel(*static_cast<Engine::RectTransform*>(caret->transform()), *labelRect);
    InputFieldCaret* renderer = caret->AddComponent<InputFieldCaret>();
    // Without this, the caret graphic could take pointer hits meant for the field beneath it.
    renderer->SetRaycastTarget(false);
    m_CachedInputRenderer = Engine::Ref<InputFieldCaret>(renderer);
}

// Rebuilds the quads from scratch each time. An unfocused field still hands over the emptied list,
// which is what erases the caret or selection drawn on an earlier frame. A selection replaces the
// caret; the two are not drawn together.
void SystemInputField::UpdateGeometry() {
    if (!shouldHideMobileInput() || !m_TextComponent) return;
    EnsureCaretObject();
    m_Quads.clear();
    if (m_AllowInput) {
        if (hasSelection())
            SelectionQuads(m_Quads);
        else
            CaretQuads(m_Quads);
    }
    m_CachedInputRenderer->SetQuads(m_Quads);
}

void SystemInputField::CaretQuads(std::vector<InputFieldCaret::Quad>& quads) const {
    // In the hidden half of a blink nothing is added, so UpdateGeometry passes an empty list and
    // the caret disappears.
    if (!m_CaretVisible) return;
    const Engine::TextGenerator& gen = m_TextComponent->cachedTextGenerator();
    const float ppu = m_TextComponent->pixelsPerUnit();
    // The label's generator holds just the visible slice, so text positions are shifted by the
    // draw start: caret 12 with draw start 5 is laid-out character 7. A caret left of the slice is
    // pinned to 0.
    const int adjusted = std::max(0, caretPositionInternal() - m_DrawStart);
    Engine::RectTransform* rect = m_TextComponent->rectTransform();
    float x = CursorX(gen, adjusted) / ppu;
    if (rect) x = std::min(x, rect->rect().xMax());
    // With no line laid out, the caret falls back to the top of the label's rectangle and the
    // height of the font size; a laid-out line replaces both below.
    float top = rect ? rect->rect().yMax() : 0;
    float height = static_cast<float>(m_TextComponent->fontSize());
    if (gen.lineCount() > 0) {
        const Engine::UILineInfo& line = gen.lines()[static_cast<size_t>(InputFieldLayout::LineOf(gen, adjusted))];
        top = line.topY / ppu;
        height = line.height / ppu;
    }
    Engine::InputMethod::SetCompositionCursorPos({x, static_cast<float>(Engine::Screen::height()) - top});
    quads.push_back(
        {Engine::Rect::MinMax({x, top - height}, {x + static_cast<float>(m_CaretWidth), top}), caretColor()});
}

void SystemInputField::SelectionQuads(std::vector<InputFieldCaret::Quad>& quads) const {
    const Engine::TextGenerator& gen = m_TextComponent->cachedTextGenerator();
    // LineOf and the line lookups below need at least one laid-out line, so an empty layout adds
    // no quads.
    if (gen.characterCount() == 0 || gen.lineCount() == 0) return;
    const float ppu = m_TextComponent->pixelsPerUnit();
    Engine::RectTransform* rect = m_TextComponent->rectTransform();
    // Min and max make a selection dragged backwards equal to one dragged forwards, and the clamp
    // cuts it to the visible slice. Anchor 9 and focus 3 with draw start 5 and 10 laid-out
    // characters give start 0 and end 4.
    const int start = std::clamp(std::min(caretPositionInternal(), caretSelectPositionInternal()) - m_DrawStart, 0,
                                 gen.characterCount());
    const int end = std::clamp(std::max(caretPositionInternal(), caretSelectPositionInternal()) - m_DrawStart, 0,
                               gen.characterCount());
    for (int line = InputFieldLayout::LineOf(gen, start); start < end && line < gen.lineCount(); ++line) {
        const Engine::UILineInfo& info = gen.lines()[static_cast<size_t>(line)];
        const int first = std::max(start, info.startCharIdx);
        const int last = std::min(end, InputFieldLayout::LineEnd(gen, line) + (line + 1 < gen.lineCount() ? 1 : 0));
        // A line that begins at or after the selection's end means later lines hold nothing
        // either, so the loop stops; an empty span on this line alone just moves on to the next.
        if (first >= end) break;
        if (last <= first) continue;
        float left = CursorX(gen, first) / ppu;
        float right = CursorX(gen, last) / ppu;
        if (rect) right = std::min(right, rect->rect().xMax());
        const float top = info.topY / ppu;
        quads.push_back({Engine::Rect::MinMax({left, top - info.height / ppu}, {right, top}), m_SelectionColor});
    }
}

}  // namespace VadevFramework
