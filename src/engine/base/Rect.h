#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// An axis-aligned rectangle in a plane: its lower-left corner (x, y) and its
// width and height.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr glm::vec2 min() const { return {x, y}; }
    constexpr glm::vec2 max() const { return {xMax(), yMax()}; }
    constexpr glm::vec2 size() const { return {width, height}; }
    constexpr glm::vec2 center() const { return {x + width / 2, y + height / 2}; }

    // The rectangle spanned by two opposite corners, in either order.
    static Rect MinMax(glm::vec2 a, glm::vec2 b);

    // Edges included: a point on the border lies in the rectangle.
    constexpr bool Contains(glm::vec2 point) const {
        return point.x >= xMin() && point.x <= xMax() && point.y >= yMin() && point.y <= yMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
