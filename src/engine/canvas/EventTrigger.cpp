#include "engine/canvas/EventTrigger.h"

namespace Engine {

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
    // By index: a callback may add entries and move the list.
    for (size_t i = 0; i < m_Delegates.size(); ++i) {
        if (m_Delegates[i].eventID != type) continue;
        TriggerEvent callback = m_Delegates[i].callback;
        callback.Invoke(eventData);
    }
}

}  // namespace Engine
