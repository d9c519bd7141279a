/*
 * Supplies a ray built from the camera's position and the laser's direction, and keeps its
 * registration with RayManager in step with being enabled.
 */
#include "ui/input/LaserCtrl.h"

#include "engine/core/Transform.h"
#include "ui/input/RayManager.h"

namespace VadevFramework {

void LaserCtrl::SetPriority(int priority) {
    if (priority == m_Priority) return;
    m_Priority = priority;
    // A disabled source is not registered, so there is no order to refresh; OnEnable adds it with
    // the new value.
    if (isActiveAndEnabled()) RayManager::Refresh();
}

Engine::Ray LaserCtrl::Ray() {
    // The offset is added in world axes and does not turn with the camera. Needs m_Trans from
    // Awake.
    m_CacheRay = Engine::Ray(m_Trans->position() + m_OriOffset, GetDir());
    return m_CacheRay;
}

glm::vec3 LaserCtrl::GetDir() const {
    Engine::Transform* laser = m_LaserTrans.Get();
    return laser ? laser->forward() : m_Trans->forward();
}

void LaserCtrl::ActiveRay(bool active) {
    if (active)
        RayManager::AddRay(this);
    else
        RayManager::RemoveRay(this);
}

void LaserCtrl::Awake() {
    m_Trans = transform();
    if (Engine::Transform* laser = m_LaserTrans.Get()) laser->SetPosition(m_OriOffset);
}

void LaserCtrl::OnEnable() { ActiveRay(true); }

void LaserCtrl::OnDisable() { ActiveRay(false); }

}  // namespace VadevFramework
