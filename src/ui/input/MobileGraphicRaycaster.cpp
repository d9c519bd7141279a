/*
 * Finds the front graphic of one canvas under a screen position and appends at most one hit for
 * it. The canvas and its event camera are cached on waking, and the cheap rejections come before
 * the search.
 */
#include "ui/input/MobileGraphicRaycaster.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventData.h"
#include "engine/canvas/GraphicRegistry.h"
#include "engine/rendering/Camera.h"
#include "ui/input/CanvasGraphicSearch.h"

namespace VadevFramework {

using namespace Engine;

void MobileGraphicRaycaster::Awake() {
    m_Canvas = GetComponent<Canvas>();
    Refresh();
}

// The camera is looked up here only, so a canvas given another camera needs a new Refresh. Awake
// must set m_Canvas first.
void MobileGraphicRaycaster::Refresh() { m_EventCamera = Ref<Camera>(CanvasGraphicSearch::EventCameraOf(m_Canvas)); }

int MobileGraphicRaycaster::sortOrderPriority() const { return CanvasGraphicSearch::SortOrderPriorityOf(m_Canvas); }

int MobileGraphicRaycaster::renderOrderPriority() const { return CanvasGraphicSearch::RenderOrderPriorityOf(m_Canvas); }

void MobileGraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    if (!m_Canvas || GraphicRegistry::GetGraphicsForCanvas(m_Canvas).empty()) return;
    glm::vec2 position = eventData.position;
    Camera* camera = eventCamera();
    if (!CanvasGraphicSearch::InViewport(camera, position)) return;
    // Without a camera the ray has zero origin and direction, a placeholder for the calls below.
    Ray ray = camera ? camera->ScreenPointToRay(position) : Ray(glm::vec3(0.0f), glm::vec3(0.0f));
    // Distances are measured only with a camera and a canvas that is not a screen overlay.
    bool measure = camera && m_Canvas->renderMode() != RenderMode::ScreenSpaceOverlay;
    auto found = CanvasGraphicSearch::FindFrontGraphic(m_Canvas, camera, position, ray, measure, _raycastResults);
    if (!found.graphic) return;
    CanvasGraphicSearch::AppendHit(found, this, m_Canvas, ray.GetPoint(found.distance), position, resultAppendList);
}

}  // namespace VadevFramework
