/*
 * Maps points to and from a window by linear proportion along its edges, which takes the edges to
 * be parallel to the world's x and y axes.
 */
#include "home/windows/WindowTouch.h"

namespace Nimbo {
glm::vec2 WindowTouch::Ratio(glm::vec2 hover, const Corners& corners) {
    const glm::vec3& tl = corners[kTopLeft];
    const glm::vec3& br = corners[kBottomRight];
    // Not clamped: a hover outside the window gives values below 0 or above 1. The window must
    // have a width and a height.
    return {(hover.x - tl.x) / (br.x - tl.x), (tl.y - hover.y) / (tl.y - br.y)};
}

int WindowTouch::Action(Engine::TouchPhase phase, int touchCount) {
    if (phase == Engine::TouchPhase::Moved) return touchCount == 1 ? kMoveOneFinger : kMoveFingers;
    return static_cast<int>(phase);
}

glm::vec3 WindowTouch::PhonePoint(glm::vec2 touch, const Corners& corners) {
    const glm::vec3& bl = corners[kBottomLeft];
    const glm::vec3& tl = corners[kTopLeft];
    const glm::vec3& tr = corners[kTopRight];
    // Touch y counts up from the bottom edge, so (1200, 540) lands in the window's centre.
    return {bl.x + touch.x / kPhoneWidth * (tr.x - bl.x), bl.y + touch.y / kPhoneHeight * (tl.y - bl.y), bl.z};
}

}  // namespace Nimbo
