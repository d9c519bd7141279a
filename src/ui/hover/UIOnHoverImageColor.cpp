/*
 * Recolours the image of a selectable on pointer enter and exit.
 */
#include "ui/hover/UIOnHoverImageColor.h"

#include "engine/canvas/Image.h"

namespace VadevFramework {

void UIOnHoverImageColor::Awake() {
    // A selectable set before wake is kept.
    if (!m_Selectable) SetSelectable(GetComponent<Engine::Selectable>());
}

void UIOnHoverImageColor::OnPointerEnter(Engine::PointerEventData&) {
    Engine::Selectable* selectable = m_Selectable.Get();
    if (!selectable || !selectable->interactable()) return;
    if (Engine::Image* image = selectable->image()) image->SetColor(m_ShowColor);
}

void UIOnHoverImageColor::OnPointerExit(Engine::PointerEventData&) {
    Engine::Selectable* selectable = m_Selectable.Get();
    // Unlike entering, leaving does not test interactable, so an element switched off while
    // hovered still gets its m_HideColor.
    if (!selectable) return;
    if (Engine::Image* image = selectable->image()) image->SetColor(m_HideColor);
}

}  // namespace VadevFramework
