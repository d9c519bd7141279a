#include "engine/canvas/RectTransformUtility.h"

#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/rendering/Camera.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* cam, glm::vec2& localPoint) {
    Ray ray = cam ? cam->ScreenPointToRay(screenPoint) : Ray({screenPoint, 0.0f}, {0, 0, 1});
    glm::vec3 normal = rect.forward();
    float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < Ray::kParallelCosine) return false;
    float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
    // Without a camera the plane may lie on either side of z 0.
    if (cam && distance < 0) return false;
    glm::vec3 local = rect.InverseTransformPoint(ray.GetPoint(distance));
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* cam) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local) && rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, glm::vec3 worldPoint) {
    if (!cam) return {worldPoint.x, worldPoint.y};
    glm::vec3 screen = cam->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

}  // namespace Engine
