#include "ui/hover/UIOnHoverSize.h"

#include "engine/tween/Tweens.h"

namespace VadevFramework {

void UIOnHoverSize::Awake() {
    if (!m_RectTransform) m_RectTransform = Engine::Ref<Engine::Transform>(transform());
    if (m_DefaultSize) m_RestSize = m_RectTransform->localScale();
}

void UIOnHoverSize::OnPointerEnter(Engine::PointerEventData&) {
    if (Engine::Transform* rect = m_RectTransform.Get()) Engine::Tweens::Scale(rect, m_OnHoverSize, m_TweenTime);
}

void UIOnHoverSize::OnPointerExit(Engine::PointerEventData&) {
    if (Engine::Transform* rect = m_RectTransform.Get()) Engine::Tweens::Scale(rect, m_RestSize, m_TweenTime);
}

void UIOnHoverSize::OnDisable() {
    if (Engine::Transform* rect = m_RectTransform.Get()) rect->SetLocalScale(m_RestSize);
}

}  // namespace VadevFramework
