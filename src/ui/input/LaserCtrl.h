#pragma once

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "ui/input/ICustomRay.h"

namespace VadevFramework {

// The laser's ray source, on the main camera: from the camera's position
// plus m_OriOffset along the laser transform's forward direction (the
// "LaserBeam" object). At wake it places the laser transform at the world
// position m_OriOffset; the laser transform and the offset are scene
// settings, set before the object becomes active. Registered with
// RayManager while enabled and active (ActiveRay). Main thread only.
class LaserCtrl : public Engine::MonoBehaviour, public ICustomRay {
public:
    LaserCtrl() = default;

    int Priority() const override { return m_Priority; }
    void SetPriority(int priority);
    Engine::Ray Ray() override;
    // The laser's forward direction (the camera's without a laser transform).
    glm::vec3 GetDir() const;
    Engine::Transform* LaserBeam() const { return m_LaserTrans.Get(); }
    void SetLaserBeam(Engine::Transform* laser) { m_LaserTrans = Engine::Ref<Engine::Transform>(laser); }
    glm::vec3 OriOffset() const { return m_OriOffset; }
    void SetOriOffset(glm::vec3 offset) { m_OriOffset = offset; }
    // Adds the source to the registry (true) or takes it out.
    void ActiveRay(bool active);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Transform* m_Trans = nullptr;
    Engine::Ref<Engine::Transform> m_LaserTrans;
    Engine::Ray m_CacheRay;
    int m_Priority = 0;
    glm::vec3 m_OriOffset{0.0f, -2.0f, 0.0f};
};

}  // namespace VadevFramework
