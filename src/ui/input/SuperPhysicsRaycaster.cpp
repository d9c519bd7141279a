#include "ui/input/SuperPhysicsRaycaster.h"

#include "ui/input/RayManager.h"

namespace VadevFramework {

void SuperPhysicsRaycaster::Raycast(Engine::PointerEventData& eventData,
                                    std::vector<Engine::RaycastResult>& resultAppendList) {
    ICustomRay* pointerRay = RayManager::CurrentRay();
    if (!pointerRay) return;
    AppendNearestHit(pointerRay->Ray(), eventData, resultAppendList);
}

}  // namespace VadevFramework
