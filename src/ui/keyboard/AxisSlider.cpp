/*
 * Moves an object along one local axis like a damped body: velocity is updated first, then
 * position, then the limit is applied.
 */
#include "ui/keyboard/AxisSlider.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace KeyboardModule {
namespace {

// The sign of 0 counts as +1.
float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

}  // namespace

void AxisSlider::LateUpdate() {
    const float dt = Engine::Time::deltaTime();
    const int axis = static_cast<int>(Axis);
    const float target = TargetPoint[axis];
    if (std::abs(target - currentPos) > deadZone * deadZone) slideVel += slideAccel * Sign(target - currentPos) * dt;
    slideVel -= slideVel * slideFriction * dt;
    currentPos += slideVel * dt;
    if (std::abs(currentPos) >= clampDistance) {
        // At the limit the speed turns round and shrinks: with bounce 0.5, 10 becomes -5. The
        // position is put exactly on the limit, so the next step starts inside the range.
        slideVel = -slideVel * bounce;
        currentPos = clampDistance * Sign(currentPos);
    }
    glm::vec3 position = transform()->localPosition();
    position[axis] = currentPos;
    transform()->SetLocalPosition(position);
}

}  // namespace KeyboardModule
