/*
 * Sorts the corners per axis, so (3, 1) and (1, 4) give x 1, y 1, width 2, height 3.
 */
#include "engine/base/Rect.h"

#include <glm/common.hpp>

namespace Engine {

Rect Rect::MinMax(glm::vec2 a, glm::vec2 b) {
    glm::vec2 low = glm::min(a, b);
    glm::vec2 high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace Engine
