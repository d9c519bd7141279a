#pragma once

#include <vector>

#include "engine/base/EnumReflection.h"
#include "engine/canvas/CallbackEvent.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/core/MonoBehaviour.h"

namespace Engine {

// The UI events an event trigger can answer.
NIMBO_ENUM(EventTriggerType, int, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll,
           UpdateSelected, Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel)

// A component that turns the UI events of its element into callbacks: each
// entry pairs an event type with a callback event; when an event reaches
// the element, the callbacks of every entry of its type run, entries in
// order, with the event's data. Main thread only.
class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    using TriggerEvent = CallbackEvent<BaseEventData&>;
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    EventTrigger() = default;

    std::vector<Entry>& triggers() { return m_Delegates; }
    const std::vector<Entry>& triggers() const { return m_Delegates; }

    void OnPointerEnter(PointerEventData& eventData) override { Execute(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
    void OnSelect(BaseEventData& eventData) override { Execute(EventTriggerType::Select, eventData); }
    void OnDeselect(BaseEventData& eventData) override { Execute(EventTriggerType::Deselect, eventData); }

private:
    void Execute(EventTriggerType type, BaseEventData& eventData);

    std::vector<Entry> m_Delegates;
};

}  // namespace Engine
