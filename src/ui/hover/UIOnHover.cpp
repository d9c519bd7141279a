/*
 * Pointer notices drive two tweens, on anchored z and on scale, and switch two sets of canvas
 * groups in opposite directions. Awake finds the rectangle and the selectable, and Start builds
 * the scale vectors. Both handlers pass Interactive before they reach MoveTo.
 */
#include "ui/hover/UIOnHover.h"

#include "engine/tween/Tweens.h"

namespace VadevFramework {

void UIOnHover::Awake() {
    m_RectTransform = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(transform()));
    m_Selectable = Engine::Ref<Engine::Selectable>(GetComponent<Engine::Selectable>());
}

void UIOnHover::Start() {
    // hoverSize is read once here, so changing it after Start does not alter the hover scale.
    m_OnHoverSize = glm::vec3(hoverSize);
    m_RestSize = glm::vec3(1.0f);
}

bool UIOnHover::Interactive() const {
    const Engine::Selectable* selectable = m_Selectable.Get();
    return !selectable || selectable->interactable();
}

void UIOnHover::MoveTo(float z, glm::vec3 scale) {
    Engine::RectTransform* rect = m_RectTransform.Get();
    if (!rect) return;
    // Both old tweens stop first, or an enter tween still running would fight the exit tween over
    // the same value.
    if (m_MoveTween) m_MoveTween->Kill();
    if (m_ScaleTween) m_ScaleTween->Kill();
    m_MoveTween = Engine::Tweens::AnchorPosZ(rect, z, tweenTime);
    m_ScaleTween = Engine::Tweens::Scale(rect, scale, tweenTime);
}

void UIOnHover::OnPointerEnter(Engine::PointerEventData&) {
    if (!Interactive()) return;
    MoveTo(hoverZ, m_OnHoverSize);
    SetHoverGroups(showGroup, true);
    SetHoverGroups(hideGroup, false);
}

void UIOnHover::OnPointerExit(Engine::PointerEventData&) {
    if (!Interactive()) return;
    MoveTo(restZ, m_RestSize);
    SetHoverGroups(showGroup, false);
    SetHoverGroups(hideGroup, true);
}

}  // namespace VadevFramework
