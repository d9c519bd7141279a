#include "ui/input/SuperGraphicRaycaster.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventData.h"
#include "engine/canvas/GraphicRegistry.h"
#include "engine/rendering/Camera.h"
#include "ui/input/CanvasGraphicSearch.h"
#include "ui/input/RayManager.h"

namespace VadevFramework {

using namespace Engine;

void SuperGraphicRaycaster::Awake() { m_Canvas = GetComponent<Canvas>(); }

Camera* SuperGraphicRaycaster::eventCamera() const { return CanvasGraphicSearch::EventCameraOf(m_Canvas); }

int SuperGraphicRaycaster::sortOrderPriority() const { return CanvasGraphicSearch::SortOrderPriorityOf(m_Canvas); }

int SuperGraphicRaycaster::renderOrderPriority() const { return CanvasGraphicSearch::RenderOrderPriorityOf(m_Canvas); }

std::optional<glm::vec2> SuperGraphicRaycaster::GetEventPosition(const Ray& ray, const Camera* camera,
                                                                 const PointerEventData& eventData) {
    if (!camera) return eventData.position;
    glm::vec3 normal = m_Canvas->transform()->forward();
    float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < Ray::kParallelCosine) return std::nullopt;
    float along = glm::dot(m_Canvas->transform()->position() - ray.origin, normal) / facing;
    if (!(along >= 0)) return std::nullopt;
    glm::vec3 screen = camera->WorldToScreenPoint(ray.GetPoint(along));
    if (screen.z <= 0) return std::nullopt;
    return glm::vec2(screen);
}

void SuperGraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    if (!m_Canvas || GraphicRegistry::GetGraphicsForCanvas(m_Canvas).empty()) return;
    ICustomRay* pointerRay = RayManager::CurrentRay();
    if (!pointerRay) return;
    Camera* camera = eventCamera();
    if (!camera) return;
    std::optional<glm::vec2> position = GetEventPosition(pointerRay->Ray(), camera, eventData);
    if (!position || !CanvasGraphicSearch::InViewport(camera, *position)) return;
    Ray ray = camera->ScreenPointToRay(*position);
    auto found = CanvasGraphicSearch::FindFrontGraphic(m_Canvas, camera, *position, ray, true, _raycastResults);
    if (!found.graphic) return;
    CanvasGraphicSearch::AppendHit(found, this, m_Canvas, ray.GetPoint(found.distance), *position, resultAppendList);
}

}  // namespace VadevFramework
