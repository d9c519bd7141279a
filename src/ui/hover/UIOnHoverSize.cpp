/*
 * Tweens the element's scale between its rest and hover sizes, holding the running tween so that
 * it can be stopped.
 */
#include "ui/hover/UIOnHoverSize.h"

#include "engine/tween/Tweens.h"

namespace VadevFramework {

void UIOnHoverSize::Awake() {
    if (!m_RectTransform) m_RectTransform = Engine::Ref<Engine::Transform>(transform());
    // Overwrites a rest size set before wake, so SetResetSize lasts only with m_DefaultSize off or
    // when called after this.
    if (m_DefaultSize) m_RestSize = m_RectTransform->localScale();
}

void UIOnHoverSize::ScaleTo(glm::vec3 scale) {
    if (m_Tween) m_Tween->Kill();
    // Cleared here so that a missing rectangle leaves no killed tween behind.
    m_Tween.reset();
    if (Engine::Transform* rect = m_RectTransform.Get()) m_Tween = Engine::Tweens::Scale(rect, scale, m_TweenTime);
}

void UIOnHoverSize::OnPointerEnter(Engine::PointerEventData&) { ScaleTo(m_OnHoverSize); }

void UIOnHoverSize::OnPointerExit(Engine::PointerEventData&) { ScaleTo(m_RestSize); }

void UIOnHoverSize::OnDisable() {
    // A tween still running would carry the scale on past the rest scale.
    if (m_Tween) m_Tween->Kill();
    m_Tween.reset();
    if (Engine::Transform* rect = m_RectTransform.Get()) rect->SetLocalScale(m_RestSize);
}

}  // namespace VadevFramework
