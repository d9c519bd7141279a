#pragma once

#include <span>

#include "engine/base/Ray.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

// The base of the shapes that rays hit. A collider takes part in ray casts
// while it is enabled and its object is active in the hierarchy; those
// colliders are kept in enabling order for Physics. Main thread only.
class Collider : public MonoBehaviour {
public:
    // The enabled colliders on active objects, in enabling order.
    static std::span<Collider* const> EnabledColliders();

    // The nearest hit of `ray` on this shape within maxDistance, in front of
    // the origin. A ray parallel to a face misses it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
