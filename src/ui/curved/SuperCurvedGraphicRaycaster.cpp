/*
 * Undoes for the pointer the bend that SuperArculaVertexEffect gives the vertices, then searches
 * the graphics at the resulting flat position. Raycast clears hit, GetEventPosition fills it, and
 * Raycast reads it again as the condition and the point of the result, so this order must be kept.
 */
#include "ui/curved/SuperCurvedGraphicRaycaster.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventData.h"
#include "engine/canvas/GraphicRegistry.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "framework/util/ComponentExtensions.h"
#include "ui/curved/SuperCurvedController.h"
#include "ui/input/CanvasGraphicSearch.h"
#include "ui/input/RayManager.h"

namespace VadevFramework {

using namespace Engine;

void SuperCurvedGraphicRaycaster::Awake() {
    SuperGraphicRaycaster::Awake();
    m_RectTrans = transform()->AsRectTransform();
    m_CurvedCtrl = GetComponentInParent<SuperCurvedController>();
    if (m_CurvedCtrl) {
        m_CyllinderMidPoint = CyllinderMidPoint();
        m_Curved = true;
    }
}

glm::vec3 SuperCurvedGraphicRaycaster::CyllinderMidPoint() {
    // Computed from the angle and width rather than the controller's cached radius, so it is right
    // even before Start. A negative angle puts the axis at positive z.
    if (m_CurvedCtrl) m_CyllinderMidPoint = {0, 0, -m_CurvedCtrl->GetCyllinderRadiusInCanvasSpace()};
    return m_CyllinderMidPoint;
}

float SuperCurvedGraphicRaycaster::AngleSigned(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    return std::atan2(glm::dot(axis, glm::cross(from, to)), glm::dot(from, to)) * 57.29578f;
}

std::optional<glm::vec2> SuperCurvedGraphicRaycaster::GetEventPosition(const Ray& ray, const Camera* camera,
                                                                       const PointerEventData& eventData) {
    if (!m_Curved || !m_RectTrans) return SuperGraphicRaycaster::GetEventPosition(ray, camera, eventData);
    // A miss still returns the event's position, but the emptied hit makes Raycast add no result.
    if (!Physics::Raycast(ray, hit)) {
        hit = {};
        return eventData.position;
    }
    if (hit.collider->gameObject() != m_CurvedCtrl->gameObject()) {
        hit = {};
        return std::nullopt;
    }
    glm::vec3 p = m_RectTrans->InverseTransformPoint(hit.point);
    float angle = m_CurvedCtrl->Angle();
    float width = m_RectTrans->rect().width;
    float x = p.x;
    glm::vec3 fromAxis = p - CyllinderMidPoint();
    // A flat canvas (no angle) keeps its x; so does a point on the axis.
    if (angle != 0 && glm::dot(fromAxis, fromAxis) > 0) {
        glm::vec3 d = glm::normalize(fromAxis);
        // Height does not count towards the angle around the axis. The shortened vector is fine,
        // as atan2 depends only on the ratio.
        d.y = 0;
        // The flat centre seen from the axis lies towards +z for a positive radius and towards -z
        // for a negative one.
        glm::vec3 reference = angle < 0 ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, 1);
        float a = AngleSigned(d, reference, {0, 1, 0});
        // The inverse of CurveVertex's angle: with width 1000 and angle 180, a hit 45 degrees to
        // the right has a = -45, and 45 within -90 to 90 maps to x = 250.
        x = ComponentExtensions::Remap(-a, -angle / 2, angle / 2, -width / 2, width / 2);
    }
    if (!camera) return glm::vec2(x, p.y);
    // The flat point goes through the camera because the search below takes screen positions.
    return glm::vec2(camera->WorldToScreenPoint(m_RectTrans->TransformPoint({x, p.y, 0})));
}

void SuperCurvedGraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    hit = {};
    Camera* camera = eventCamera();
    if (!m_Canvas || GraphicRegistry::GetGraphicsForCanvas(m_Canvas).empty()) return;
    std::optional<glm::vec2> position = eventData.position;
    if (ICustomRay* pointerRay = RayManager::CurrentRay())
        position = GetEventPosition(pointerRay->Ray(), camera, eventData);
    if (!position || !CanvasGraphicSearch::InViewport(camera, *position)) return;
    Ray ray = camera ? camera->ScreenPointToRay(*position) : Ray(glm::vec3(0.0f), glm::vec3(0.0f));
    bool measure = camera && m_Canvas->renderMode() != RenderMode::ScreenSpaceOverlay;
    auto found = CanvasGraphicSearch::FindFrontGraphic(m_Canvas, camera, *position, ray, measure, _raycastResults);
    // hit is filled only on the controller's own collider, so without a current pointer ray
    // nothing is added either.
    if (!found.graphic || !hit.collider) return;
    CanvasGraphicSearch::AppendHit(found, this, m_Canvas, hit.point, *position, resultAppendList);
}

}  // namespace VadevFramework
