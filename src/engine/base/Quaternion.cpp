#include "engine/base/Quaternion.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

bool Usable(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && glm::dot(v, v) > 1e-12f;
}

}  // namespace

// Rotation about z, then x, then y.
glm::quat Quaternion::Euler(glm::vec3 degrees) {
    glm::vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kAxisUp) * glm::angleAxis(radians.x, kAxisRight) *
           glm::angleAxis(radians.z, kAxisForward);
}

// With R = Ry * Rx * Rz (m[column][row]): row 1 of column 2 is -sin x;
// column 2 holds sin y cos x and cos y cos x in rows 0 and 2; row 1 holds
// cos x sin z and cos x cos z in columns 0 and 1.
glm::vec3 Quaternion::EulerAngles(glm::quat rotation) {
    glm::mat3 m = glm::mat3_cast(rotation);
    float cosX = std::hypot(m[2][0], m[2][2]);
    float x = std::atan2(-m[2][1], cosX);
    float y = 0;
    float z = 0;
    if (cosX > 1e-5f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Straight up or down: only y and z together are defined; z is taken as 0.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

glm::quat Quaternion::FromToRotation(glm::vec3 from, glm::vec3 to) {
    if (!Usable(from) || !Usable(to)) return glm::quat(1, 0, 0, 0);
    from = glm::normalize(from);
    to = glm::normalize(to);
    float cosine = glm::dot(from, to);
    if (cosine >= 1 - 1e-6f) return glm::quat(1, 0, 0, 0);
    if (cosine <= -1 + 1e-6f) {
        // Opposite: half a turn about any axis across `from`.
        glm::vec3 axis = glm::cross(kAxisRight, from);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(kAxisUp, from);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    glm::vec3 axis = glm::cross(from, to);
    return glm::normalize(glm::quat(1 + cosine, axis.x, axis.y, axis.z));
}

}  // namespace Engine
