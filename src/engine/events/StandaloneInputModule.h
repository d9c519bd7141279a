#pragma once

#include <limits>

#include <glm/vec2.hpp>

#include "engine/events/BaseInputModule.h"

namespace Engine {

// The engine's standard input module: the mouse is the pointer. Each frame
// (Process): update-selected to the selected element; the hits under the
// mouse position; press, release and click with the primary button; enter
// and exit; drag; and, when the event system sends navigation events and
// nothing used the update, the navigation move to the selected element and,
// when nothing used that either, submit (Return) or cancel (Escape). The
// press/release, move, drag and navigation steps are shared with the
// modules built on it. Main thread only.
//
// The navigation move reads the axes "Horizontal" and "Vertical". A vector
// shorter than kMoveDeadZone counts as the axes at rest and sends nothing; else
// the larger axis gives the direction (a tie goes to the vertical one). A
// move in a new direction goes at once; held in the same direction, the
// second move waits kRepeatDelay seconds after the first and each further
// one 1 / kInputActionsPerSecond seconds (unscaled time); every move, new
// or not, is at least that far from the previous one.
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
    // The navigation move to the selected element; true when it was used.
    bool SendMoveEventToSelectedObject();
    // Submit or cancel to the selected element; true when it was used.
    bool SendSubmitEventToSelectedObject();
    // Press (then release, in the same call) of the pointer over its current hit's object.
    void ProcessPointerPress(PointerEventData& pointerEvent, bool pressed, bool released);
    virtual void ProcessMove(PointerEventData& pointerEvent);
    virtual void ProcessDrag(PointerEventData& pointerEvent);
    // Clears the selection when the pressed object's selectable is not the selected one.
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);

    static constexpr float kDoubleClickTime = 0.3f;
    static constexpr float kRepeatDelay = 0.5f;
    static constexpr float kInputActionsPerSecond = 10.0f;
    static constexpr float kMoveDeadZone = 0.6f;

private:
    void ProcessMouseEvent();
    // The direction of a move vector, None inside the dead zone.
    static MoveDirection DetermineMoveDirection(glm::vec2 move);
    // Whether the repeat rules let a move go at `time`; sameDirection: it
    // points the way of the last move sent.
    bool MoveAllowed(bool sameDirection, float time) const;

    PointerEventData m_MousePointerData;
    BaseEventData m_BaseEventData;
    AxisEventData m_AxisEventData;
    // The moves sent in one direction since the axes were last at rest.
    int m_ConsecutiveMoveCount = 0;
    glm::vec2 m_LastMoveVector{0.0f};
    float m_PrevActionTime = -std::numeric_limits<float>::infinity();
};

}  // namespace Engine
