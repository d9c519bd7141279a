#pragma once

#include <glm/glm.hpp>

#include "engine/base/Color.h"

namespace Engine {

// One vertex of a UI element's mesh, in the element's own space: position,
// normal, tangent, colour and four texture coordinate sets.
struct UIVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color color = Color::white();
    glm::vec4 uv0{0.0f};
    glm::vec4 uv1{0.0f};
    glm::vec4 uv2{0.0f};
    glm::vec4 uv3{0.0f};
};

}  // namespace Engine
