#pragma once

#include <glm/vec3.hpp>

namespace VadevFramework {

// Geometry helpers. Stateless; callable from any thread.
class MathHelper {
public:
    // The point where the line through `point` along `direct` meets the plane
    // through `planePoint` with normal `planeNormal`. A line parallel to the
    // plane gives non-finite components; callers pass lines that meet it.
    static glm::vec3 GetIntersectWithLineAndPlane(const glm::vec3& point, const glm::vec3& direct,
                                                  const glm::vec3& planeNormal, const glm::vec3& planePoint);
};

}  // namespace VadevFramework
