#pragma once

#include <glm/vec2.hpp>

#include "engine/base/EnumReflection.h"

namespace Platform {

// What the touch pad's finger (or fingers) did in one frame.
NIMBO_ENUM(GestureKind, int, TouchStart, TouchDown, TouchUp, SimpleTap, DoubleTap, LongTapStart, LongTap, DragStart,
           Drag, DragEnd, SwipeStart, Swipe, SwipeEnd, Cancel)

// The direction of a swipe, by its larger axis; None when not a swipe.
NIMBO_ENUM(SwipeDirection, int, None, Left, Right, Up, Down, Other)

// The touch pad's gesture record of one frame: how many fingers touch, what
// they did, a swipe's direction, the finger's position on the pad and its
// movement since the last frame, in pad pixels.
struct Gesture {
    int touchCount = 1;
    GestureKind type = GestureKind::TouchDown;
    SwipeDirection swipe = SwipeDirection::None;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};

    bool operator==(const Gesture&) const = default;
};

}  // namespace Platform
