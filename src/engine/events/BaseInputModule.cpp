/*
 * Gives input modules their shared pointer logic: picking the first usable hit and moving the
 * hover state from one object to another. The move compares the ancestor chains of the old and new
 * target, so objects containing both get no events.
 */
#include "engine/events/BaseInputModule.h"

#include <algorithm>

#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"

namespace Engine {

EventSystem* BaseInputModule::eventSystem() const { return gameObject()->GetComponent<EventSystem>(); }

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& candidate : candidates)
        if (candidate.gameObject) return candidate;
    return {};
}

// Climbs from a and, at each step, scans the whole chain of b, so the first match is the nearest.
// Null if either is null or they are in separate trees.
GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

// With A and B both under Panel, going from A to B sends exit to A and enter to B. Going from A to
// Panel makes Panel the common root: A gets an exit and Panel no second enter.
void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    auto& hovered = data.hovered;
    // Without an old target there is no chain to climb, so the hovered list says who is owed an
    // exit. A new target is then still entered below.
    if (!newEnterTarget || !data.pointerEnter) {
        for (const Ref<GameObject>& object : hovered)
            ExecuteEvents::Execute(object.Get(), data, ExecuteEvents::pointerExitHandler);
        hovered.clear();
        if (!newEnterTarget) {
            data.pointerEnter = {};
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnterTarget) return;
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
    for (Transform* t = data.pointerEnter ? data.pointerEnter->transform() : nullptr; t; t = t->parent()) {
        if (commonRoot && commonRoot->transform() == t) break;
        ExecuteEvents::Execute(t->gameObject(), data, ExecuteEvents::pointerExitHandler);
        GameObject* left = t->gameObject();
        // Empty references are dropped along with the object just left.
        std::erase_if(hovered, [left](const Ref<GameObject>& o) { return !o || o.Get() == left; });
    }
    // Set before the enter handlers run, so they already see the new target.
    data.pointerEnter = Ref<GameObject>(newEnterTarget);
    for (Transform* t = newEnterTarget->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
        ExecuteEvents::Execute(t->gameObject(), data, ExecuteEvents::pointerEnterHandler);
        hovered.emplace_back(t->gameObject());
    }
}

}  // namespace Engine
