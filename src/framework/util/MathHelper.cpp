/*
 * Finds where a line meets a plane by solving for the distance along the line.
 */
#include "framework/util/MathHelper.h"

#include <glm/geometric.hpp>

namespace VadevFramework {

glm::vec3 MathHelper::GetIntersectWithLineAndPlane(const glm::vec3& point, const glm::vec3& direct,
                                                   const glm::vec3& planeNormal, const glm::vec3& planePoint) {
    const glm::vec3 d = glm::normalize(direct);
    // From the origin along (0,0,2) to the plane z = 5 with normal (0,0,1), the distance is 5 / 1,
    // giving (0,0,5). The normal's length cancels out.
    return point + d * (glm::dot(planePoint - point, planeNormal) / glm::dot(d, planeNormal));
}

}  // namespace VadevFramework
