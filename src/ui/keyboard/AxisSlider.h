#pragma once

#include <glm/vec3.hpp>

#include "engine/base/EnumReflection.h"
#include "engine/core/MonoBehaviour.h"

namespace KeyboardModule {

NIMBO_ENUM(EAxis, int, X = 0, Y = 1, Z = 2)

// A damped slide of its object along one local axis toward the Axis
// component of TargetPoint (set by the template): every late frame it
// accelerates toward the target outside the dead zone (compared squared),
// loses speed to friction, and bounces back from ±clampDistance. Main
// thread only.
class AxisSlider : public Engine::MonoBehaviour {
public:
    EAxis Axis = EAxis::X;
    float currentPos = 0;
    float slideVel = 0;
    float slideAccel = 5.25f;
    float slideFriction = 6;
    float deadZone = 0.55f;
    float clampDistance = 300;
    float bounce = 0.5f;
    glm::vec3 TargetPoint{0.0f};

protected:
    void LateUpdate() override;
};

}  // namespace KeyboardModule
