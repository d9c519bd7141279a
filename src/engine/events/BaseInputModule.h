#pragma once

#include <vector>

#include "engine/canvas/EventData.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/RaycastResult.h"

namespace Engine {

class EventSystem;

// The base of the input modules: the event system on the same object calls
// Process of its active module once per frame. It holds the frame's hit
// list and the enter/exit walk that the modules share. Main thread only.
class BaseInputModule : public MonoBehaviour {
public:
    virtual void Process() = 0;

protected:
    BaseInputModule() = default;

    // The event system on this object, or null.
    EventSystem* eventSystem() const;
    // The first result whose object exists; an empty result when none does.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    // The nearest object that is `a` or an ancestor of it and also `b` or an ancestor of it.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);
    // Moves the pointer's entered element to newEnterTarget: pointer-exit to
    // the old one and its ancestors below the common root, pointer-enter to
    // the new one and its ancestors below it, the hovered list in step;
    // with no target, every hovered object gets its exit and the list empties.
    void HandlePointerExitAndEnter(PointerEventData& currentPointerData, GameObject* newEnterTarget);

    std::vector<RaycastResult> m_RaycastResultCache;
};

}  // namespace Engine
