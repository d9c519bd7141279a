/*
 * Finds the graphic of a canvas that a screen point or pointer ray hits, and turns it into a
 * raycast result. A raycaster picks the camera with EventCameraOf, can discard points outside the
 * view with InViewport, then searches with FindFrontGraphic and records the outcome with
 * AppendHit. The class holds no state: the candidate and result lists belong to the caller.
 */
#include "ui/input/CanvasGraphicSearch.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/GraphicRegistry.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"

namespace VadevFramework {

using namespace Engine;

Camera* CanvasGraphicSearch::EventCameraOf(const Canvas* canvas) {
    if (!canvas || canvas->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (canvas->renderMode() == RenderMode::ScreenSpaceCamera && !canvas->worldCamera()) return nullptr;
    return canvas->worldCamera() ? canvas->worldCamera() : Camera::main();
}

int CanvasGraphicSearch::SortOrderPriorityOf(const Canvas* canvas) {
    return canvas && canvas->renderMode() == RenderMode::ScreenSpaceOverlay ? canvas->sortingOrder()
                                                                            : BaseRaycaster::kNoPriority;
}

int CanvasGraphicSearch::RenderOrderPriorityOf(const Canvas* canvas) {
    return canvas && canvas->renderMode() == RenderMode::ScreenSpaceOverlay ? canvas->rootCanvas()->renderOrder()
                                                                            : BaseRaycaster::kNoPriority;
}

bool CanvasGraphicSearch::InViewport(const Camera* camera, glm::vec2 position) {
    // Without a camera the pixel position is divided by the screen size, so x = 960 on a 1920 wide
    // screen becomes 0.5. The borders 0 and 1 count as inside, and depth is not looked at.
    glm::vec3 viewport = camera ? camera->ScreenToViewportPoint({position, 0.0f})
                                : glm::vec3(position.x / static_cast<float>(Screen::width()),
                                            position.y / static_cast<float>(Screen::height()), 0.0f);
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

CanvasGraphicSearch::Found CanvasGraphicSearch::FindFrontGraphic(const Canvas* canvas, const Camera* camera,
                                                                 glm::vec2 position, const Ray& ray, bool measure,
                                                                 std::vector<Graphic*>& candidates) {
    candidates.clear();
    Found found;
    int bestDepth = -1;
    const std::vector<Graphic*>& graphics = GraphicRegistry::GetGraphicsForCanvas(canvas);
    const Ray pointRay = RectTransformUtility::ScreenRay(position, camera);
    for (size_t i = graphics.size(); i-- > 0;) {
        Graphic* graphic = graphics[i];
        int depth = GraphicRegistry::RefreshedDepthOf(graphic);
        // Equal depths are rejected too, so on a tie the graphic later in the list wins: with
        // depths 3, 7, 7 the last is taken and the other two are skipped. This cheap test comes
        // before the geometric ones.
        if (depth <= bestDepth || depth == -1 || !graphic->raycastTarget()) continue;
        RectTransform* rect = graphic->rectTransform();
        if (!rect || !RectTransformUtility::RectangleContainsRay(*rect, pointRay, camera == nullptr)) continue;
        glm::vec3 where = graphic->transform()->position();
        // The far plane is compared with the graphic's own position, not with the point that was
        // hit.
        if (camera && camera->WorldToScreenPoint(where).z > camera->farClipPlane()) continue;
        if (!graphic->Raycast(position, camera)) continue;
        float distance = 0;
        if (measure) {
            glm::vec3 forward = graphic->transform()->forward();
            float facing = glm::dot(forward, ray.direction);
            // Facing is the divisor below, so a ray almost parallel to the plane must be dropped
            // first. A plane 6 units away along its forward axis, met with a facing of 0.5, gives
            // a distance of 12.
            if (std::abs(facing) < Ray::kParallelCosine) continue;
            distance = glm::dot(forward, where - ray.origin) / facing;
            // Written as a negation so that a NaN distance is rejected along with negative ones.
            if (!(distance >= 0)) continue;
        }
        found = {graphic, distance};
        // Raised only after every test has passed; a rejected graphic therefore never hides one of
        // lower depth.
        bestDepth = depth;
    }
    if (found.graphic) candidates.push_back(found.graphic);
    return found;
}

// Needs a found graphic and a canvas, as both are dereferenced without a check.
void CanvasGraphicSearch::AppendHit(const Found& found, BaseRaycaster* module, const Canvas* canvas,
                                    glm::vec3 worldPosition, glm::vec2 screenPosition,
                                    std::vector<RaycastResult>& results) {
    RaycastResult result;
    result.gameObject = Ref<GameObject>(found.graphic->gameObject());
    result.module = Ref<BaseRaycaster>(module);
    result.distance = found.distance;
    // Taken before the push, so it equals the record's own position in the shared list.
    result.index = static_cast<int>(results.size());
    result.depth = found.graphic->depth();
    result.sortingLayer = canvas->sortingLayerID();
    result.sortingOrder = canvas->sortingOrder();
    result.worldPosition = worldPosition;
    result.worldNormal = -found.graphic->transform()->forward();
    result.screenPosition = screenPosition;
    result.displayIndex = 0;
    results.push_back(result);
}

}  // namespace VadevFramework
