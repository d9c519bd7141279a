#pragma once

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Nimbo {

// The matrices of a planar mirror: the plane through a surface lifted by an
// offset along its up vector, the reflection about it, the plane seen from
// the mirrored camera, and a projection whose near plane is that plane
// (Lengyel's oblique near plane), so that nothing below the mirror shows.
// Planes are (normal, d) with normal · x + d = 0 on the plane and the
// normal's side positive. Pure functions.
class PlaneReflectionMath {
public:
    PlaneReflectionMath() = delete;

    // (n, −(n · p) − offset) for the surface at `position` with up vector `normal` (unit length).
    static glm::vec4 MirrorPlane(glm::vec3 position, glm::vec3 normal, float offset);
    // The reflection about `plane`: x' = x − 2 (n · x + d) n.
    static glm::mat4 ReflectionMatrix(glm::vec4 plane);
    // The mirror plane in the space of a camera whose world-to-camera matrix is `view`.
    static glm::vec4 CameraSpacePlane(const glm::mat4& view, glm::vec3 position, glm::vec3 normal, float offset);
    // `projection` with its near plane moved onto `clipPlane` (camera space);
    // the plane scaled as it went into the third row is `oblique`. Nothing
    // when the plane cannot be scaled: it passes through the far corner the
    // scale is taken at, or the projection has no inverse.
    static std::optional<glm::mat4> ObliqueProjection(glm::mat4 projection, glm::vec4 clipPlane, glm::vec4& oblique);
    // 1 for a > 0, −1 for a < 0, 0 otherwise.
    static float sgn(float a) { return a > 0 ? 1.0f : a < 0 ? -1.0f : 0.0f; }
};

}  // namespace Nimbo
