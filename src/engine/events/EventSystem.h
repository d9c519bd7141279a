#pragma once

#include <vector>

#include "engine/canvas/EventData.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/RaycastResult.h"

namespace Engine {

class BaseInputModule;

// The UI event system of the scene: it keeps the selected element, asks
// the raycasters where the pointer meets the scene, and once per frame (its
// Update) runs the processing of its active input module, the first enabled
// input module on its own object. `current` is the event system enabled
// last. Main thread only.
class EventSystem final : public MonoBehaviour {
public:
    EventSystem() = default;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return m_CurrentSelected.Get(); }
    // Sends deselect to the old selection and select to the new one. A
    // selection made from inside a select or deselect handler is refused
    // with an error line.
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
    void SetSelectedGameObject(GameObject* selected);

    bool sendNavigationEvents() const { return m_SendNavigationEvents; }
    void SetSendNavigationEvents(bool value) { m_SendNavigationEvents = value; }
    // Pixels the pointer moves before a drag begins.
    int pixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_DragThreshold = pixels; }
    BaseInputModule* currentInputModule() const { return m_CurrentInputModule; }

    // Clears `raycastResults`, fills it with the hits of every enabled
    // raycaster and sorts it front first (SortRaycastResults).
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);

    // Front first. For hits of different raycasters: the event camera with
    // the greater depth (a raycaster without a camera counts as in front of
    // every camera), then the greater sort-order priority, then the greater
    // render-order priority; then for all hits: the higher sorting layer (by
    // its value), the greater sorting order; then, for hits under the same
    // root raycaster, the greater graphic depth; then the smaller distance,
    // the smaller index. To keep the order strict and weak, hits under
    // different roots compare by the nearest distance of their root's hits
    // before the depth within a root is looked at (the same order whenever
    // each root has one hit). A NaN distance sorts last. Allocates nothing
    // once its scratch has grown.
    static void SortRaycastResults(std::vector<RaycastResult>& results);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Ref<GameObject> m_CurrentSelected;
    BaseInputModule* m_CurrentInputModule = nullptr;
    BaseEventData m_DummyData;
    bool m_SendNavigationEvents = true;
    int m_DragThreshold = 10;
    bool m_SelectionGuard = false;
};

}  // namespace Engine
