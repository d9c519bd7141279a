/*
 * Runs the click listeners synchronously, so an exception from one reaches the caller of
 * OnPointerClick.
 */
#include "engine/canvas/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace Engine
