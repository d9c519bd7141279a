#pragma once

#include <glm/glm.hpp>

namespace Engine {

// A half line in world space: an origin and a unit direction. A zero
// direction stays zero (an empty ray, which hits nothing).
struct Ray {
    // A unit direction whose cosine with a plane's unit normal is below
    // this is taken as parallel to the plane: it meets it nowhere.
    static constexpr float kParallelCosine = 1e-6f;

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(glm::vec3 from, glm::vec3 towards)
        : origin(from), direction(glm::dot(towards, towards) > 0 ? glm::normalize(towards) : glm::vec3(0.0f)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
