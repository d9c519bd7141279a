#pragma once

#include <glm/glm.hpp>

namespace Engine {

// An axis-aligned box: its centre and its full size along each axis.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 min() const { return center - size * 0.5f; }
    glm::vec3 max() const { return center + size * 0.5f; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Engine
