/*
 * Turns the frame's mouse, axis and key state into events on UI objects, with Process as the entry
 * point. The mouse path casts a ray, stores the first hit in the pointer data and passes that one
 * object through press, move and drag in turn, so each step sees what the previous one changed.
 * The navigation path works on the selected object and remembers the last move sent to pace
 * repeats. Handlers report back through the event data's used flag, which decides whether later
 * navigation steps run.
 */
#include "engine/events/StandaloneInputModule.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/input/Input.h"

namespace Engine {

void StandaloneInputModule::Process() {
    // The result is kept until after the mouse step: a used update holds back navigation but not
    // the pointer events.
    bool usedEvent = SendUpdateEventToSelectedObject();
    ProcessMouseEvent();
    EventSystem* system = eventSystem();
    if (!system || !system->sendNavigationEvents() || usedEvent) return;
    // A move that is held back by the repeat delay also returns false, so submit and cancel are
    // still checked while a direction is held.
    if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
}

bool StandaloneInputModule::ShouldStartDrag(glm::vec2 pressPos, glm::vec2 currentPos, float threshold,
                                            bool useDragThreshold) {
    if (!useDragThreshold) return true;
    glm::vec2 moved = pressPos - currentPos;
    // Comparing squares avoids a square root, and the limit is inclusive: with a threshold of 10,
    // a movement of (6, 8) gives 36 + 64 = 100 and starts the drag.
    return moved.x * moved.x + moved.y * moved.y >= threshold * threshold;
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* system = eventSystem();
    if (!system || !system->currentSelectedGameObject()) return false;
    // The same event object serves update, submit and cancel, so it is reset before each use.
    m_BaseEventData.Reset();
    ExecuteEvents::Execute(system->currentSelectedGameObject(), m_BaseEventData, ExecuteEvents::updateSelectedHandler);
    return m_BaseEventData.used();
}

MoveDirection StandaloneInputModule::DetermineMoveDirection(glm::vec2 move) {
    // The length is tested, not each axis: (0.4, 0.4) gives 0.32, below 0.36, and is None, while
    // (0.5, 0.4) gives 0.41 and goes Right.
    if (move.x * move.x + move.y * move.y < kMoveDeadZone * kMoveDeadZone) return MoveDirection::None;
    if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

bool StandaloneInputModule::MoveAllowed(bool sameDirection, float time) const {
    // The longer delay applies only while the count is 1. With a first move at 2.0 s, the second
    // needs a time past 2.5; if it goes at 2.51, the third needs one past 2.61.
    if (sameDirection && m_ConsecutiveMoveCount == 1) return time > m_PrevActionTime + kRepeatDelay;
    return time > m_PrevActionTime + 1.0f / kInputActionsPerSecond;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    glm::vec2 move{Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
    MoveDirection direction = DetermineMoveDirection(move);
    if (direction == MoveDirection::None) {
        // Coming to rest ends the run, so pressing the same way again starts from a count of 0 and
        // waits only the short interval.
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    // A positive dot product means less than 90 degrees apart, so a slight turn of the stick
    // continues the run. The last vector starts at zero, so the very first move counts as a new
    // direction.
    bool sameDirection = move.x * m_LastMoveVector.x + move.y * m_LastMoveVector.y > 0;
    float time = Time::unscaledTime();
    if (!MoveAllowed(sameDirection, time)) return false;
    m_ConsecutiveMoveCount = sameDirection ? m_ConsecutiveMoveCount + 1 : 1;
    // The repeat state advances before the selection is checked, so moves made with nothing
    // selected are paced too.
    m_PrevActionTime = time;
    m_LastMoveVector = move;
    EventSystem* system = eventSystem();
    if (!system || !system->currentSelectedGameObject()) return false;
    m_AxisEventData.Reset();
    m_AxisEventData.moveVector = move;
    m_AxisEventData.moveDir = direction;
    ExecuteEvents::Execute(system->currentSelectedGameObject(), m_AxisEventData, ExecuteEvents::moveHandler);
    return m_AxisEventData.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* system = eventSystem();
    if (!system || !system->currentSelectedGameObject()) return false;
    m_BaseEventData.Reset();
    if (Input::GetKeyDown(KeyCode::Return))
        ExecuteEvents::Execute(system->currentSelectedGameObject(), m_BaseEventData, ExecuteEvents::submitHandler);
    // The selection is read again because the submit handler may have changed it; Execute ignores
    // a null target.
    if (Input::GetKeyDown(KeyCode::Escape))
        ExecuteEvents::Execute(system->currentSelectedGameObject(), m_BaseEventData, ExecuteEvents::cancelHandler);
    return m_BaseEventData.used();
}

void StandaloneInputModule::ProcessMouseEvent() {
    PointerEventData& data = m_MousePointerData;
    glm::vec2 position = Input::mousePosition();
    // The delta needs the old position, so it is taken before the overwrite: from (100, 50) to
    // (104, 47) gives (4, -3).
    data.delta = position - data.position;
    data.position = position;
    if (EventSystem* system = eventSystem()) system->RaycastAll(data, m_RaycastResultCache);
    data.pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();
    ProcessPointerPress(data, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    ProcessMove(data);
    ProcessDrag(data);
}

void StandaloneInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
    EventSystem* system = eventSystem();
    if (!system) return;
    // The search climbs the ancestors, so pressing a child of the selected element finds that
    // element and keeps the selection. Pressing where nothing is selectable gives null and clears
    // it.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != system->currentSelectedGameObject()) system->SetSelectedGameObject(nullptr, pointerEvent);
}

void StandaloneInputModule::ProcessPointerPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* current = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = glm::vec2(0.0f);
        data.useDragThreshold = true;
        data.dragging = false;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(current, data);
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(current, data, ExecuteEvents::pointerDownHandler);
        // An object that only handles clicks still becomes the pressed object, which the click
        // test on release depends on.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        float time = Time::unscaledTime();
        if (newPressed == data.lastPress()) {
            // The time runs from press to press on the same object: presses at 1.0, 1.2 and 1.6 s
            // give counts of 1, 2 and 1.
            data.clickCount = time - data.clickTime < kDoubleClickTime ? data.clickCount + 1 : 1;
            data.clickTime = time;
        } else {
            data.clickCount = 1;
        }
        data.SetPointerPress(newPressed);
        data.rawPointerPress = Ref<GameObject>(current);
        data.clickTime = time;
        // The drag target is found separately and may be an ancestor of the pressed object.
        data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
        if (data.pointerDrag)
            ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::initializePotentialDrag);
    }
    if (!released) return;
    ExecuteEvents::Execute(data.pointerPress(), data, ExecuteEvents::pointerUpHandler);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // A click needs the release to be over the object that was pressed, or a descendant whose
    // click handler resolves to it. A drop is considered only when no click is sent.
    if (data.pointerPress() && data.pointerPress() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(data.pointerPress(), data, ExecuteEvents::pointerClickHandler);
    else if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy(current, data, ExecuteEvents::dropHandler);
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress = {};
    // End-drag follows the drop, and the drag fields are cleared only afterwards because this test
    // reads them.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::endDragHandler);
    data.dragging = false;
    data.pointerDrag = {};
    if (current != data.pointerEnter.Get()) {
        HandlePointerExitAndEnter(data, nullptr);
        HandlePointerExitAndEnter(data, current);
    }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
    bool locked = Input::cursorLockState() == CursorLockMode::Locked;
    // A locked cursor hovers over nothing, so null is passed in place of the hit.
    HandlePointerExitAndEnter(data, locked ? nullptr : data.pointerCurrentRaycast.gameObject.Get());
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || Input::cursorLockState() == CursorLockMode::Locked || !data.pointerDrag) return;
    if (!data.dragging) {
        EventSystem* system = eventSystem();
        // Without an event system the threshold is 0, which any distance meets.
        float threshold = system ? static_cast<float>(system->pixelDragThreshold()) : 0.0f;
        if (!ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) return;
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::beginDragHandler);
        data.dragging = true;
    }
    // Once another object takes over the drag, the pressed one gets its pointer-up now and loses
    // the click, so releasing over it later does not click it.
    if (data.pointerPress() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute(data.pointerPress(), data, ExecuteEvents::pointerUpHandler);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress = {};
    }
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, ExecuteEvents::dragHandler);
}

}  // namespace Engine
