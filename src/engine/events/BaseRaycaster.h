#pragma once

#include <climits>
#include <span>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/events/RaycastResult.h"

namespace Engine {

class Camera;
class PointerEventData;

// The base of what the event system asks where the pointer meets the scene.
// While enabled and active, a raycaster is in the registry (enabling order)
// that EventSystem::RaycastAll walks. Priorities decide between raycasters
// before distances do; the defaults are the smallest int. Main thread only.
class BaseRaycaster : public MonoBehaviour {
public:
    static constexpr int kNoPriority = INT_MIN;

    // The enabled raycasters on active objects, in enabling order.
    static std::span<BaseRaycaster* const> GetRaycasters();

    // Appends this raycaster's hits for the pointer to resultAppendList.
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    virtual Camera* eventCamera() const = 0;
    virtual int sortOrderPriority() const { return kNoPriority; }
    virtual int renderOrderPriority() const { return kNoPriority; }
    // The topmost raycaster at or above this one's object.
    BaseRaycaster* rootRaycaster() const;

protected:
    BaseRaycaster() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
