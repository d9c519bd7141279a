#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Collider;

// Where a ray met a collider: the point and the surface normal in world
// space, the distance along the ray, and the collider (null for no hit).
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;
    Collider* collider = nullptr;
};

}  // namespace Engine
