/*
 * Turns the pointer's screen position into a ray through the camera on the same object and appends
 * at most one result, the nearest collider hit, to the caller's list.
 */
#include "engine/events/PhysicsRaycaster.h"

#include "engine/canvas/EventData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"

namespace Engine {

Camera* PhysicsRaycaster::eventCamera() const { return gameObject()->GetComponent<Camera>(); }

void PhysicsRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Camera* camera = eventCamera();
    // Without a camera there is no ray to build, so the list stays as it was.
    if (!camera) return;
    AppendNearestHit(camera->ScreenPointToRay(eventData.position), eventData, resultAppendList);
}

void PhysicsRaycaster::AppendNearestHit(const Ray& ray, const PointerEventData& eventData,
                                        std::vector<RaycastResult>& results) {
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), m_EventMask)) return;
    RaycastResult result;
    result.gameObject = Ref<GameObject>(hit.collider->gameObject());
    result.module = Ref<BaseRaycaster>(this);
    result.distance = hit.distance;
    // Read before push_back, so it counts the earlier results only: with two already in the list,
    // this hit gets index 2.
    result.index = static_cast<int>(results.size());
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    result.screenPosition = eventData.position;
    results.push_back(result);
}

}  // namespace Engine
