/*
 * Edits the callbacks inside the trigger's own entry list, found by event type, and keeps no state
 * itself.
 */
#include "ui/widgets/EventTriggerExtends.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace VadevFramework {

Engine::EventTrigger* EventTriggerExtends::AddListener(Engine::EventTrigger* trigger, Engine::EventTriggerType type,
                                                       Action action) {
    if (!trigger) {
        Engine::Debug::LogError("EventTriggerExtends.AddListener: the trigger is null");
        return trigger;
    }
    auto& entries = trigger->triggers();
    auto entry = std::find_if(entries.begin(), entries.end(), [type](const auto& e) { return e.eventID == type; });
    if (entry == entries.end()) {
        entries.push_back({type, {}});
        // Adding an element can invalidate the iterator from the search, so it is taken again
        // before use.
        entry = entries.end() - 1;
    }
    entry->callback.AddListener(std::move(action));
    return trigger;
}

Engine::EventTrigger* EventTriggerExtends::RemoveListener(Engine::EventTrigger* trigger, Engine::EventTriggerType type,
                                                          const Action& action) {
    if (!trigger) {
        Engine::Debug::LogError("EventTriggerExtends.RemoveListener: the trigger is null");
        return trigger;
    }
    // The loop does not stop at a match, because a list filled elsewhere may hold one type twice.
    // An entry whose callbacks are gone stays in the list.
    for (auto& entry : trigger->triggers())
        if (entry.eventID == type) entry.callback.RemoveListener(action);
    return trigger;
}

}  // namespace VadevFramework
