/*
 * Picks the nearest hit by asking the enabled colliders in turn, narrowing the allowed distance
 * after a hit.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    float best = maxDistance;
    for (Collider* collider : Collider::EnabledColliders()) {
        if ((layerMask & (1 << collider->gameObject()->layer())) == 0) continue;
        RaycastHit candidate;
        // The second test drops a tie with an earlier hit, yet lets a first hit lie exactly at
        // maxDistance.
        if (!collider->Raycast(ray, best, candidate) || (found && candidate.distance >= best)) continue;
        hit = candidate;
        best = candidate.distance;
        found = true;
    }
    return found;
}

}  // namespace Engine
