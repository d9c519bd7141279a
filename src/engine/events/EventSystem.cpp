/*
 * Runs one input module per frame, tracks the selection and gathers raycast hits in front-to-back
 * order. Enabled systems form a list whose last entry is current, and the others skip their
 * Update. RaycastAll collects hits from the registered raycasters, then SortRaycastResults turns
 * each into a key and sorts the keys.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/core/Debug.h"
#include "engine/events/BaseInputModule.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SortingLayer.h"

namespace Engine {
namespace {

std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// One result's place in the order, as a tuple compared lexicographically
// (descending keys are negated).
struct SortKey {
    float cameraDepth;
    int sortOrderPriority;
    int renderOrderPriority;
    int layerValue;
    int sortingOrder;
    // Nearest distance among all hits of the same root. With the earlier keys equal, root X with
    // hits at 5 and 9 and root Y with one at 7 sort as X, X, Y, because both X hits carry 5.
    float groupDistance;
    // Keeps two roots at the same group distance from mixing, so depth is only compared within one
    // root.
    int rootId;
    int depth;
    float distance;
    int index;
    // Where the result stood before sorting; not part of the comparison.
    size_t position;

    auto Tuple() const {
        // Widened before negating, because the default priority is the smallest int and its
        // negative doesn't fit an int.
        return std::make_tuple(-cameraDepth, -static_cast<long long>(sortOrderPriority),
                               -static_cast<long long>(renderOrderPriority), -layerValue,
                               -static_cast<long long>(sortingOrder), groupDistance, rootId,
                               -static_cast<long long>(depth), distance, index);
    }
};

float SortableDistance(float distance) {
    // NaN compares false with everything, which would break the strict order std::sort requires.
    return std::isnan(distance) ? std::numeric_limits<float>::infinity() : distance;
}

}  // namespace

EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void EventSystem::OnEnable() { Enabled().push_back(this); }

void EventSystem::OnDisable() { std::erase(Enabled(), this); }

void EventSystem::Update() {
    if (current() != this) return;
    // Chosen anew each frame, in component order, so enabling or disabling a module takes effect
    // at the next Update. It stays null if none qualifies.
    m_CurrentInputModule = nullptr;
    for (int i = 0; i < gameObject()->GetComponentCount(); ++i) {
        auto* module = dynamic_cast<BaseInputModule*>(gameObject()->GetComponentAtIndex(i));
        if (module && module->IsAlive() && module->isActiveAndEnabled()) {
            m_CurrentInputModule = module;
            break;
        }
    }
    if (m_CurrentInputModule) m_CurrentInputModule->Process();
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    // The guard is tested before the equality check, so even selecting the current object from a
    // handler is an error.
    if (m_SelectionGuard) {
        Debug::LogError("EventSystem: attempting to select an object while already selecting one");
        return;
    }
    if (selected == m_CurrentSelected.Get()) return;
    m_SelectionGuard = true;
    // The deselect handler still sees the old object as current, and the select handler the new
    // one. The guard stays up across both calls.
    ExecuteEvents::Execute(m_CurrentSelected.Get(), eventData, ExecuteEvents::deselectHandler);
    m_CurrentSelected = Ref<GameObject>(selected);
    ExecuteEvents::Execute(selected, eventData, ExecuteEvents::selectHandler);
    m_SelectionGuard = false;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    m_DummyData.Reset();
    SetSelectedGameObject(selected, m_DummyData);
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
    raycastResults.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::GetRaycasters())
        if (raycaster->IsAlive() && raycaster->isActiveAndEnabled()) raycaster->Raycast(eventData, raycastResults);
    SortRaycastResults(raycastResults);
}

void EventSystem::SortRaycastResults(std::vector<RaycastResult>& results) {
    // Static scratch shared by all calls, so a call must finish before another begins.
    static std::vector<SortKey> keys;
    static std::vector<RaycastResult> sorted;
    keys.clear();
    for (size_t i = 0; i < results.size(); ++i) {
        const RaycastResult& r = results[i];
        BaseRaycaster* module = r.module.Get();
        Camera* camera = module ? module->eventCamera() : nullptr;
        BaseRaycaster* root = module ? module->rootRaycaster() : nullptr;
        // A camera of depth 3 gives key -3 and sorts before depth 1 with -1. No camera gives minus
        // infinity, ahead of both.
        keys.push_back({camera ? camera->depth() : std::numeric_limits<float>::infinity(),
                        module ? module->sortOrderPriority() : BaseRaycaster::kNoPriority,
                        module ? module->renderOrderPriority() : BaseRaycaster::kNoPriority,
                        SortingLayer::GetLayerValueFromID(r.sortingLayer), r.sortingOrder, SortableDistance(r.distance),
                        root ? root->GetInstanceID() : 0, r.depth, SortableDistance(r.distance), r.index, i});
    }
    // A root's hits stand together at the distance of its nearest hit.
    for (SortKey& key : keys)
        for (const SortKey& other : keys)
            if (other.rootId == key.rootId) key.groupDistance = std::min(key.groupDistance, other.distance);
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) { return a.Tuple() < b.Tuple(); });
    sorted.clear();
    // Results are copied out by their old position, then swapped in, so the old buffer serves as
    // scratch next time.
    for (const SortKey& key : keys) sorted.push_back(results[key.position]);
    results.swap(sorted);
}

}  // namespace Engine
