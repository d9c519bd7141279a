#pragma once

#include <glm/glm.hpp>

#include "engine/base/Ray.h"

namespace Engine {

class Camera;
class RectTransform;

// Screen-point tests of UI rectangles. A screen point is taken onto the
// rectangle's plane along the camera's ray through it; without a camera
// (an overlay canvas) the screen point is the world point (x, y, 0) and the
// ray goes along +z. Main thread only.
class RectTransformUtility {
public:
    // False when the ray is parallel to the plane or meets it behind its origin.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* cam,
                                                   glm::vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* cam);
    // The same test for the ray that ScreenRay gives (callers testing many
    // rectangles at one point make it once).
    static bool RectangleContainsRay(const RectTransform& rect, const Ray& ray, bool behindCounts);
    static Ray ScreenRay(glm::vec2 screenPoint, const Camera* cam);
    static glm::vec2 WorldToScreenPoint(const Camera* cam, glm::vec3 worldPoint);
};

}  // namespace Engine
