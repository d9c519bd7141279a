#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/EnumReflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/RaycastResult.h"

namespace Engine {

// What the UI event system hands to an element's handlers. The input module
// fills it; handlers read it.
// A handler that marks it used tells the sender that it took the event.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;

    bool used() const { return m_Used; }
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }

private:
    bool m_Used = false;
};

// The pointer button of a pointer event.
NIMBO_ENUM(InputButton, int, Left, Right, Middle)

// The state of one pointer as the input module keeps it from frame to frame
// and hands it to the handlers of enter, exit, press, release, click and
// drag. Objects are held by handles, so a destroyed object reads as gone.
// Setting the pressed element moves the previous one into lastPress.
class PointerEventData : public BaseEventData {
public:
    InputButton button = InputButton::Left;
    int pointerId = 0;

    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    GameObject* pointerPress() const { return m_PointerPress.Get(); }
    void SetPointerPress(GameObject* press) {
        if (m_PointerPress.Get() == press) return;
        m_LastPress = m_PointerPress;
        m_PointerPress = Ref<GameObject>(press);
    }
    GameObject* lastPress() const { return m_LastPress.Get(); }
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0;
    bool useDragThreshold = true;
    bool dragging = false;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }

private:
    Ref<GameObject> m_PointerPress;
    Ref<GameObject> m_LastPress;
};

// The direction of a navigation move.
NIMBO_ENUM(MoveDirection, int, Left, Up, Right, Down, None)

// A navigation move as the input module hands it to the selected element:
// the raw axes and the direction they give.
class AxisEventData : public BaseEventData {
public:
    glm::vec2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace Engine
