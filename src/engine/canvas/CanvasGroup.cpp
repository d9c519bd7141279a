/*
 * Stores a group's settings and decides whether input is allowed at an object by walking from it
 * up to the root. The two settings that can change that decision are pushed to the selectables
 * below, and only when their value really changes.
 */
#include "engine/canvas/CanvasGroup.h"

#include <algorithm>

#include "engine/canvas/Selectable.h"
#include "engine/core/GameObject.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) { m_Alpha = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetInteractable(bool value) {
    if (m_Interactable == value) return;
    m_Interactable = value;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (m_IgnoreParentGroups == value) return;
    m_IgnoreParentGroups = value;
    NotifySelectables();
}

void CanvasGroup::NotifySelectables() {
    if (!IsAlive()) return;
    for (Selectable* selectable : gameObject()->GetComponentsInChildren<Selectable>())
        selectable->OnCanvasGroupChanged();
}

// One enabled group that is not interactable is enough to refuse. A null object, or one with no
// groups over it, is allowed.
bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const Transform* at = object ? object->transform() : nullptr; at; at = at->parent()) {
        // Acted on only after the inner loop, so the object's remaining groups can still refuse.
        bool last = false;
        for (const CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable()) return false;
            last = last || group->ignoreParentGroups();
        }
        if (last) return true;
    }
    return true;
}

}  // namespace Engine
