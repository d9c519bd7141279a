#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace VadevFramework {

// Bézier curve points. Stateless; callable from any thread.
class Bezier {
public:
    // The quadratic Bézier point (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
    static glm::vec3 CubicLerp(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2);

    // `precision` points of the curve of degree n - 1 over the n control
    // points, at t = i / precision for i = 0 .. precision - 1 (the last control
    // point itself is never reached). Fewer than two control points, or a
    // precision below 1: no points.
    static std::vector<glm::vec3> Caculate(const std::vector<glm::vec3>& poss, int precision);
};

}  // namespace VadevFramework
