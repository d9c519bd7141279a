#pragma once

#include <glm/vec2.hpp>

#include "engine/base/EnumReflection.h"

namespace Engine {

// Where a finger on the touch surface is in its life.
NIMBO_ENUM(TouchPhase, int, Began, Moved, Stationary, Ended, Canceled)

// One finger on the touch surface, as the frame sees it.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
