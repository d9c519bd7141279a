#pragma once

#include "engine/events/PhysicsRaycaster.h"

namespace VadevFramework {

// The physics raycaster along the current pointer ray (RayManager) instead
// of the camera's screen ray: the nearest collider on a layer of the event
// mask is the hit, at the record's screen position. No pointer ray, no hit.
// Main thread only.
class SuperPhysicsRaycaster : public Engine::PhysicsRaycaster {
public:
    SuperPhysicsRaycaster() = default;

    void Raycast(Engine::PointerEventData& eventData, std::vector<Engine::RaycastResult>& resultAppendList) override;
};

}  // namespace VadevFramework
