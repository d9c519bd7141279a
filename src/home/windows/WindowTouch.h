#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/Touch.h"

namespace Nimbo {

// How a mirrored app's window turns pointers into the app's touches, and
// the phone's touches into points on the window. Corners are a window's
// world corners in the order bottom-left, top-left, top-right, bottom-right.
class WindowTouch {
public:
    using Corners = std::array<glm::vec3, 4>;
    static constexpr int kBottomLeft = 0, kTopLeft = 1, kTopRight = 2, kBottomRight = 3;

    // The touch action codes the Android side reads.
    static constexpr int kMoveOneFinger = 10000;
    static constexpr int kMoveFingers = 1;
    // The phone's screen, as the finger markers take it.
    static constexpr float kPhoneWidth = 2400;
    static constexpr float kPhoneHeight = 1080;

    // Where the hover point (world x, y) lies on the window: (0, 0) at its
    // top-left corner, (1, 1) at its bottom-right one.
    static glm::vec2 Ratio(glm::vec2 hover, const Corners& corners);
    // A moved touch is kMoveOneFinger with one finger down and kMoveFingers
    // with more; any other phase is its number (began 0, held still 2, ended
    // 3, cancelled 4).
    static int Action(Engine::TouchPhase phase, int touchCount);
    // The window point of a phone touch in pixels, at the window's depth
    // (the bottom-left corner's z).
    static glm::vec3 PhonePoint(glm::vec2 touch, const Corners& corners);
};

}  // namespace Nimbo
