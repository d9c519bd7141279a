/*
 * Tests screen points against UI rectangles by casting a ray onto the rectangle's plane and
 * working in the element's own space. The public tests share LocalPointOfRay; those that take a
 * screen point first turn it into a ray with ScreenRay and let hits behind the origin count only
 * when there is no camera.
 */
#include "engine/canvas/RectTransformUtility.h"

#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/rendering/Camera.h"

namespace Engine {

namespace {

// Leaves localPoint untouched when it returns false.
bool LocalPointOfRay(const RectTransform& rect, const Ray& ray, bool behindCounts, glm::vec2& localPoint) {
    glm::vec3 normal = rect.forward();
    float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < Ray::kParallelCosine) return false;
    // Solves for where the ray meets the plane: from z 0 along +z, a plane through z 10 facing the
    // same way gives 10 / 1 = 10, one through z -5 gives -5.
    float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
    // Written as a negated test so that a NaN distance is rejected too.
    if (!behindCounts && !(distance >= 0)) return false;
    glm::vec3 local = rect.InverseTransformPoint(ray.GetPoint(distance));
    localPoint = {local.x, local.y};
    return true;
}

}  // namespace

Ray RectTransformUtility::ScreenRay(glm::vec2 screenPoint, const Camera* cam) {
    return cam ? cam->ScreenPointToRay(screenPoint) : Ray({screenPoint, 0.0f}, {0, 0, 1});
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* cam, glm::vec2& localPoint) {
    // Without a camera the plane may lie on either side of z 0.
    return LocalPointOfRay(rect, ScreenRay(screenPoint, cam), cam == nullptr, localPoint);
}

bool RectTransformUtility::RectangleContainsRay(const RectTransform& rect, const Ray& ray, bool behindCounts) {
    glm::vec2 local;
    // The order matters: local is set only when the ray meets the plane.
    return LocalPointOfRay(rect, ray, behindCounts, local) && rect.rect().Contains(local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* cam) {
    return RectangleContainsRay(rect, ScreenRay(screenPoint, cam), cam == nullptr);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, glm::vec3 worldPoint) {
    // The inverse of the camera-less ScreenRay: x and y are already screen coordinates, and z is
    // dropped.
    if (!cam) return {worldPoint.x, worldPoint.y};
    glm::vec3 screen = cam->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

}  // namespace Engine
