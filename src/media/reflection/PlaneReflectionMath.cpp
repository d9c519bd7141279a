/*
 * Supplies the steps PlaneReflection chains for each draw: a world plane, the reflection about it,
 * the same plane in camera space, and a projection clipped at it.
 */
#include "media/reflection/PlaneReflectionMath.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace Nimbo {

glm::vec4 PlaneReflectionMath::MirrorPlane(glm::vec3 position, glm::vec3 normal, float offset) {
    return {normal, -glm::dot(normal, position) - offset};
}

glm::mat4 PlaneReflectionMath::ReflectionMatrix(glm::vec4 plane) {
    glm::mat4 reflection(1.0f);  // glm indexes [column][row]
    for (int r = 0; r < 3; ++r) {
        // For the plane (0, 1, 0, -0.5) the y row becomes y' = -y + 1, so a point at height 2
        // lands at -1, equally far from 0.5.
        for (int c = 0; c < 3; ++c) reflection[c][r] = (r == c ? 1.0f : 0.0f) - 2 * plane[r] * plane[c];
        reflection[3][r] = -2 * plane[3] * plane[r];
    }
    return reflection;
}

glm::vec4 PlaneReflectionMath::CameraSpacePlane(const glm::mat4& view, glm::vec3 position, glm::vec3 normal,
                                                float offset) {
    const glm::vec3 cn = glm::normalize(glm::vec3(view * glm::vec4(normal, 0)));
    const glm::vec3 cp = glm::vec3(view * glm::vec4(position + normal * offset, 1));
    return {cn, -glm::dot(cp, cn)};
}

std::optional<glm::mat4> PlaneReflectionMath::ObliqueProjection(glm::mat4 projection, glm::vec4 clipPlane,
                                                                glm::vec4& oblique) {
    const glm::vec4 q = glm::inverse(projection) * glm::vec4(sgn(clipPlane.x), sgn(clipPlane.y), 1, 1);
    const float scale = 2.0f / glm::dot(clipPlane, q);
    // A zero dot product or a singular projection ends here, before `oblique` is written.
    if (!std::isfinite(scale)) return std::nullopt;
    // The near plane is where z + w = 0, and that sum becomes the scaled plane. The factor 2 gives
    // z = w at q, keeping that corner on the far plane.
    oblique = clipPlane * scale;
    // The third row becomes the scaled plane minus the fourth row.
    for (int c = 0; c < 4; ++c) projection[c][2] = oblique[c] - projection[c][3];
    return projection;
}

}  // namespace Nimbo
