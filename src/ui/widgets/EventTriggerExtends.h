#pragma once

#include "engine/canvas/EventTrigger.h"

namespace VadevFramework {

// Adds and removes callbacks of an event-trigger component by event type.
// Both return the trigger, so that calls chain; a null trigger is logged
// and returned as it is.
class EventTriggerExtends {
public:
    using Action = Engine::EventTrigger::TriggerEvent::Action;

    // Adds the action to the first entry of that type, appending a new entry when there is none.
    static Engine::EventTrigger* AddListener(Engine::EventTrigger* trigger, Engine::EventTriggerType type,
                                             Action action);
    // Removes the action from every entry of that type.
    static Engine::EventTrigger* RemoveListener(Engine::EventTrigger* trigger, Engine::EventTriggerType type,
                                                const Action& action);
};

}  // namespace VadevFramework
