/*
 * Offers the object's position and forward axis as a ray, registered with RayManager from OnEnable
 * to OnDisable.
 */
#include "ui/input/MonoForwardRay.h"

#include "engine/core/Transform.h"
#include "ui/input/RayManager.h"

namespace VadevFramework {

void MonoForwardRay::SetPriority(int priority) {
    if (priority == m_Priority) return;
    m_Priority = priority;
    if (isActiveAndEnabled()) RayManager::Refresh();
}

Engine::Ray MonoForwardRay::Ray() {
    // Rebuilt on each call, so it follows the object's movement; m_Trans must have been set by
    // Awake.
    m_CacheRay = Engine::Ray(m_Trans->position(), m_Trans->forward());
    return m_CacheRay;
}

void MonoForwardRay::Awake() { m_Trans = transform(); }

void MonoForwardRay::OnEnable() { RayManager::AddRay(this); }

void MonoForwardRay::OnDisable() { RayManager::RemoveRay(this); }

}  // namespace VadevFramework
