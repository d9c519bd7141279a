/*
 * Drives two sets of canvas groups in opposite directions on pointer enter, exit and disable, with
 * Change choosing between an immediate switch and a fade.
 */
#include "ui/hover/UIOnHoverShowHide.h"

#include "engine/tween/Tweens.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace VadevFramework {

void UIOnHoverShowHide::Change(const HoverGroups& groups, bool active) const {
    // This also holds back exit and disable: switched off while hovered, the groups stay as they
    // are.
    if (!m_IsActive) return;
    if (!m_IsTween) {
        SetHoverGroups(groups, active);
        return;
    }
    for (const auto& group : groups) {
        Engine::CanvasGroup* live = group.Get();
        if (!live) continue;
        // The callback copies the reference and looks it up again, because the group may be gone
        // when the fade ends.
        Engine::Tweens::Fade(live, active ? 1.0f : 0.0f, m_TweenTime)->OnComplete([group, active] {
            if (Engine::CanvasGroup* done = group.Get()) CanvasGroupExtends::SetActive(done, active);
        });
    }
}

void UIOnHoverShowHide::OnPointerEnter(Engine::PointerEventData&) {
    Change(m_ShowGroup, true);
    Change(m_HideGroup, false);
}

void UIOnHoverShowHide::OnPointerExit(Engine::PointerEventData&) {
    Change(m_ShowGroup, false);
    Change(m_HideGroup, true);
}

void UIOnHoverShowHide::OnDisable() {
    Change(m_ShowGroup, false);
    Change(m_HideGroup, true);
}

}  // namespace VadevFramework
