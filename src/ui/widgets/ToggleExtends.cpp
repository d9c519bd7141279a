/*
 * Puts a null check in front of the event's own AddListener and RemoveListener, so a chain of
 * calls on a null toggle logs one error per call and goes on.
 */
#include "ui/widgets/ToggleExtends.h"

#include "engine/core/Debug.h"

namespace VadevFramework {

Engine::Toggle* ToggleExtends::AddValueChangedListener(Engine::Toggle* toggle, Action onValueChanged) {
    if (!toggle)
        Engine::Debug::LogError("ToggleExtends.AddValueChangedListener: the toggle is null");
    else
        toggle->onValueChanged.AddListener(std::move(onValueChanged));
    return toggle;
}

// Takes the action by reference, as removal just passes it on; adding takes it by value to move
// into the event.
Engine::Toggle* ToggleExtends::RemoveValueChangedListener(Engine::Toggle* toggle, const Action& onValueChanged) {
    if (!toggle)
        Engine::Debug::LogError("ToggleExtends.RemoveValueChangedListener: the toggle is null");
    else
        toggle->onValueChanged.RemoveListener(onValueChanged);
    return toggle;
}

}  // namespace VadevFramework
