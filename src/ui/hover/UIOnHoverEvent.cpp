/*
 * Keeps two listener lists, one run on pointer enter and the other on pointer exit.
 */
#include "ui/hover/UIOnHoverEvent.h"

namespace VadevFramework {

void UIOnHoverEvent::Awake() { m_Selectable = Engine::Ref<Engine::Selectable>(GetComponent<Engine::Selectable>()); }

void UIOnHoverEvent::SetAction(Action enter, Action exit) {
    // Drops what any component added before, so AddAction has to come after SetAction to last.
    m_EnterEvent.RemoveAllListeners();
    m_ExitEvent.RemoveAllListeners();
    AddAction(std::move(enter), std::move(exit));
}

void UIOnHoverEvent::AddAction(Action enter, Action exit) {
    m_EnterEvent.AddListener(std::move(enter));
    m_ExitEvent.AddListener(std::move(exit));
}

bool UIOnHoverEvent::Interactive() const {
    // This is only a query: the pointer handlers below run their lists without asking it.
    const Engine::Selectable* selectable = m_Selectable.Get();
    return !selectable || selectable->interactable();
}

void UIOnHoverEvent::OnPointerEnter(Engine::PointerEventData&) { m_EnterEvent.Invoke(); }

void UIOnHoverEvent::OnPointerExit(Engine::PointerEventData&) { m_ExitEvent.Invoke(); }

}  // namespace VadevFramework
