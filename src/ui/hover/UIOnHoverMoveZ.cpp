/*
 * Starts one z tween per rectangle on enter, exit and disable, through MoveTo.
 */
#include "ui/hover/UIOnHoverMoveZ.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace VadevFramework {

void UIOnHoverMoveZ::Awake() {
    // On a plain transform the cast gives null.
    if (m_RectTransform.empty()) m_RectTransform.emplace_back(dynamic_cast<Engine::RectTransform*>(transform()));
}

void UIOnHoverMoveZ::MoveTo(const std::vector<float>& z) const {
    // Both target lists bound the count, whichever is passed as z: 3 rectangles with 1 rest and 3
    // hover values move only the first.
    size_t count = std::min({m_RectTransform.size(), m_RestZ.size(), m_HoverZ.size()});
    for (size_t i = 0; i < count; ++i)
        if (Engine::RectTransform* rect = m_RectTransform[i].Get()) Engine::Tweens::AnchorPosZ(rect, z[i], m_TweenTime);
}

void UIOnHoverMoveZ::OnPointerEnter(Engine::PointerEventData&) { MoveTo(m_HoverZ); }

void UIOnHoverMoveZ::OnPointerExit(Engine::PointerEventData&) { MoveTo(m_RestZ); }

void UIOnHoverMoveZ::OnDisable() { MoveTo(m_RestZ); }

}  // namespace VadevFramework
