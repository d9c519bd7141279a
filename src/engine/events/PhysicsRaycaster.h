#pragma once

#include "engine/events/BaseRaycaster.h"
#include "engine/physics/Physics.h"

namespace Engine {

// A raycaster over the physics colliders, for a camera on the same object:
// the ray goes from the camera through the pointer's screen position; the
// nearest collider on a layer in eventMask is the hit. Main thread only.
class PhysicsRaycaster : public BaseRaycaster {
public:
    PhysicsRaycaster() = default;

    // The camera on this object, or null.
    Camera* eventCamera() const override;
    int eventMask() const { return m_EventMask; }
    void SetEventMask(int mask) { m_EventMask = mask; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;

protected:
    // Appends the hit of `ray` as a result with the pointer's screen position.
    void AppendNearestHit(const Ray& ray, const PointerEventData& eventData, std::vector<RaycastResult>& results);

private:
    int m_EventMask = Physics::kAllLayers;
};

}  // namespace Engine
