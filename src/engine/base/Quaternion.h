#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// The engine's axes: right, up and forward.
inline const glm::vec3 kAxisRight{1.0f, 0.0f, 0.0f};
inline const glm::vec3 kAxisUp{0.0f, 1.0f, 0.0f};
inline const glm::vec3 kAxisForward{0.0f, 0.0f, 1.0f};

// Rotations in the engine's convention (left-handed, +z forward; Euler
// angles in degrees applied about z, then x, then y).
class Quaternion {
public:
    Quaternion() = delete;

    static glm::quat Euler(glm::vec3 degrees);
    // The inverse of Euler, each angle in [0, 360).
    static glm::vec3 EulerAngles(glm::quat rotation);
    // The shortest rotation that turns direction `from` into `to`; the
    // identity when either is zero or not finite.
    static glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);
};

}  // namespace Engine
