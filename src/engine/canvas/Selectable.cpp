#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"

namespace Engine {

void Selectable::Awake() {
    if (!m_TargetGraphic) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::SetTargetGraphic(Graphic* graphic) { m_TargetGraphic = Ref<Graphic>(graphic); }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

void Selectable::SetInteractable(bool value) {
    if (m_Interactable == value) return;
    m_Interactable = value;
    OnSetProperty();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    OnSetProperty();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && IsAlive() && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_IsPointerDown) return SelectionState::Pressed;
    if (m_HasSelection) return SelectionState::Selected;
    if (m_IsPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnSetProperty() { DoStateTransition(currentSelectionState(), false); }

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::OnCanvasGroupChanged() {
    bool allows = CanvasGroup::AllowsInteraction(gameObject());
    if (allows == m_GroupsAllowInteraction) return;
    m_GroupsAllowInteraction = allows;
    OnSetProperty();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_IsPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_IsPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    m_IsPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    m_IsPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    m_HasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_HasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() {
    m_IsPointerDown = false;
    m_GroupsAllowInteraction = CanvasGroup::AllowsInteraction(gameObject());
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    m_IsPointerInside = false;
    m_IsPointerDown = false;
    m_HasSelection = false;
    switch (m_Transition) {
        case Transition::ColorTint: StartColorTween(Color::white(), true); break;
        case Transition::SpriteSwap: DoSpriteSwap(nullptr); break;
        case Transition::None:
        case Transition::Animation: break;
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!IsAlive() || !gameObject()->activeInHierarchy()) return;
    switch (m_Transition) {
        case Transition::ColorTint: {
            Color tint = m_Colors.normalColor;
            switch (state) {
                case SelectionState::Normal: tint = m_Colors.normalColor; break;
                case SelectionState::Highlighted: tint = m_Colors.highlightedColor; break;
                case SelectionState::Pressed: tint = m_Colors.pressedColor; break;
                case SelectionState::Selected: tint = m_Colors.selectedColor; break;
                case SelectionState::Disabled: tint = m_Colors.disabledColor; break;
            }
            StartColorTween(tint * m_Colors.colorMultiplier, instant);
            break;
        }
        case Transition::SpriteSwap: {
            std::shared_ptr<Sprite> sprite;
            switch (state) {
                case SelectionState::Normal: break;
                case SelectionState::Highlighted: sprite = m_SpriteState.highlightedSprite; break;
                case SelectionState::Pressed: sprite = m_SpriteState.pressedSprite; break;
                case SelectionState::Selected: sprite = m_SpriteState.selectedSprite; break;
                case SelectionState::Disabled: sprite = m_SpriteState.disabledSprite; break;
            }
            DoSpriteSwap(std::move(sprite));
            break;
        }
        case Transition::None:
        case Transition::Animation: break;
    }
}

void Selectable::StartColorTween(Color target, bool instant) {
    if (Graphic* graphic = targetGraphic())
        graphic->CrossFadeColor(target, instant ? 0 : m_Colors.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(std::shared_ptr<Sprite> sprite) {
    if (Image* target = image()) target->SetOverrideSprite(std::move(sprite));
}

}  // namespace Engine
