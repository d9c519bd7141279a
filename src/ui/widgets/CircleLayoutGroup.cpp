/*
 * Every path to a new layout ends in Refresh, which works in two passes: the first claims and
 * collects the children that take part, the second places them, since the angle between slots
 * depends on the final count.
 */
#include "ui/widgets/CircleLayoutGroup.h"

#include <cmath>
#include <numbers>

namespace VadevFramework {

void CircleLayoutGroup::SetRadius(float radius) {
    if (radius == m_Radius) return;
    m_Radius = radius;
    Refresh();
}

void CircleLayoutGroup::OnEnable() { Refresh(); }

void CircleLayoutGroup::OnDisable() { m_Tracker.Clear(); }

void CircleLayoutGroup::OnTransformChildrenChanged() {
    // Several child changes before the pending refresh runs share that one coroutine.
    if (!m_PendingRefresh.IsRunning()) m_PendingRefresh = StartCoroutine(RefreshNextFrame());
}

Engine::Routine CircleLayoutGroup::RefreshNextFrame() {
    co_yield nullptr;
    Refresh();
}

void CircleLayoutGroup::Refresh() {
    m_Children.clear();
    m_Tracker.Clear();
    Engine::Transform* node = transform();
    for (int i = 0; i < node->childCount(); ++i) {
        auto* child = dynamic_cast<Engine::RectTransform*>(node->GetChild(i));
        if (!child || !child->IsAlive() || !child->gameObject()->activeSelf()) continue;
        m_Tracker.Add(child, Engine::DrivenTransformProperties::AnchoredPosition |
                                 Engine::DrivenTransformProperties::AnchorMin |
                                 Engine::DrivenTransformProperties::AnchorMax);
        child->SetAnchorMin({0.5f, 0.5f});
        child->SetAnchorMax({0.5f, 0.5f});
        m_Children.emplace_back(child);
    }
    const float count = static_cast<float>(m_Children.size());
    for (size_t i = 0; i < m_Children.size(); ++i) {
        // The quarter turn taken off, with the negated sine below, puts slot 0 on top: with four
        // children and radius 100, slot 0 lands at (0, 100) and slot 1 at (100, 0).
        float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / count - std::numbers::pi_v<float> / 2;
        m_Children[i]->SetAnchoredPosition({std::cos(angle) * m_Radius, -std::sin(angle) * m_Radius});
    }
}

}  // namespace VadevFramework
