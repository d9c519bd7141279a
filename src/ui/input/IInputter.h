#pragma once

#include "engine/input/KeyCode.h"
#include "ui/views/Action.h"

namespace VadevFramework {

// A watcher of single keys: each registered monitor calls its begin
// callback when its key goes down, its processing callback on every further
// frame while the key is held, and its end callback when the key is let go.
class IInputter {
public:
    virtual ~IInputter() = default;

    virtual bool isEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void RegisterKeycodeMonitor(Engine::KeyCode code, Action begin, Action end, Action press) = 0;
    // Forgets every monitor.
    virtual void Release() = 0;
    // Runs the monitors once (the per-frame step).
    virtual void Update() = 0;
};

}  // namespace VadevFramework
