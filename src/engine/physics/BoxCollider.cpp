/*
 * Finds where a ray enters a turned and scaled box. The ray goes into local space, is clipped
 * against three pairs of faces, and the entry point and normal are carried back to world space.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace Engine {

// Slab test in the box's own space; the distance is measured back in world space.
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (glm::dot(ray.direction, ray.direction) == 0) return false;
    glm::mat4 toLocal = transform()->worldToLocalMatrix();
    glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)) - m_Center;
    // Not normalised: t then marks the same point on the local and the world ray, whatever the
    // scale.
    glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    glm::vec3 half = glm::abs(m_Size) * 0.5f;
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > half[axis]) return false;
            continue;
        }
        float t0 = (-half[axis] - origin[axis]) / direction[axis];
        float t1 = (half[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        // For a unit box at the origin and a ray from z -3 along +z, t0 is 2.5 and t1 is 3.5: the
        // ray enters at 2.5.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        leave = std::min(leave, t1);
        // Since enter starts at 0, a box wholly behind the origin has a negative leave and fails
        // here.
        if (enter > leave) return false;
    }
    // The origin inside the box: no hit, as the engine's physics does.
    if (enterAxis < 0) return false;
    glm::vec3 localPoint = origin + direction * enter + m_Center;
    glm::vec3 world = transform()->TransformPoint(localPoint);
    float distance = glm::length(world - ray.origin);
    if (distance > maxDistance) return false;
    glm::vec3 localNormal{0.0f};
    localNormal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
    hit.point = world;
    // The transposed inverse keeps the normal perpendicular to its face under uneven scale.
    hit.normal = glm::normalize(glm::vec3(glm::transpose(toLocal) * glm::vec4(localNormal, 0.0f)));
    hit.distance = distance;
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

}  // namespace Engine
