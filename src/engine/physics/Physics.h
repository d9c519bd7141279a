#pragma once

#include <limits>

#include "engine/base/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

// Ray casts against the enabled colliders. Main thread only.
class Physics {
public:
    static constexpr int kAllLayers = -1;

    // The nearest hit within maxDistance on a collider whose object's layer
    // is in layerMask (bit 1 << layer). Ties go to the collider enabled first.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = kAllLayers);
};

}  // namespace Engine
