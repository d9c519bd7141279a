#pragma once

#include "engine/core/Component.h"

namespace Engine {

class GameObject;

// Settings shared by a UI subtree: the opacity of everything under it
// (alpha, kept in 0..1), whether its controls take input (interactable) and
// whether rays stop at its elements (blocksRaycasts). The groups on an
// object and its ancestors combine, up to and including a group that
// ignores its parent groups; a disabled group counts as absent. Switching
// interactable or ignoreParentGroups re-evaluates the selectable controls
// below at once.
// Main thread only.
class CanvasGroup final : public Behaviour {
public:
    CanvasGroup() = default;

    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // Whether the groups over `object` (its own included) let its controls take input.
    static bool AllowsInteraction(const GameObject* object);

private:
    void NotifySelectables();

    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
