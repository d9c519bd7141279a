#pragma once

#include <glm/vec2.hpp>

#include "engine/events/BaseInputModule.h"

namespace Engine {

// The engine's standard input module: the mouse is the pointer. Each frame
// (Process): update-selected to the selected element; the hits under the
// mouse position; press, release and click with the primary button; enter
// and exit; drag; and, when the event system sends navigation events and
// nothing used the update, submit (Return) or cancel (Escape) to the
// selected element. The press/release, move and drag steps are shared with
// the modules built on it. Main thread only.
class StandaloneInputModule : public BaseInputModule {
public:
    StandaloneInputModule() = default;

    void Process() override;

    // Whether a drag starts: always without the threshold, else once the
    // pointer has moved `threshold` pixels from the press position.
    static bool ShouldStartDrag(glm::vec2 pressPos, glm::vec2 currentPos, float threshold, bool useDragThreshold);

protected:
    // Update-selected to the selected element; true when it was used.
    bool SendUpdateEventToSelectedObject();
    // Submit or cancel to the selected element; true when it was used.
    bool SendSubmitEventToSelectedObject();
    // Press (then release, in the same call) of the pointer over its current hit's object.
    void ProcessPointerPress(PointerEventData& pointerEvent, bool pressed, bool released);
    virtual void ProcessMove(PointerEventData& pointerEvent);
    virtual void ProcessDrag(PointerEventData& pointerEvent);
    // Clears the selection when the pressed object's selectable is not the selected one.
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);

    static constexpr float kDoubleClickTime = 0.3f;

private:
    void ProcessMouseEvent();

    PointerEventData m_MousePointerData;
    BaseEventData m_BaseEventData;
};

}  // namespace Engine
