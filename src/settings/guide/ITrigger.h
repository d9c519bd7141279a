#pragma once

#include <functional>

#include "engine/base/Value.h"

namespace VadevFramework {

// A condition a guide or step waits for. SetParam takes the entry's
// parameters from the guide tables; Start hands over the listener, which
// the trigger calls (possibly at once, inside Start) whenever its readiness
// changes; Stop drops it. The engine decides only by reading isReady.
class ITrigger {
public:
    using Listener = std::function<void(bool result, ITrigger& trigger)>;

    virtual ~ITrigger() = default;
    virtual bool isReady() const = 0;
    virtual void SetParam(const Engine::ObjectArray& param) = 0;
    virtual void Start(Listener listener) = 0;
    virtual void Stop() = 0;
};

}  // namespace VadevFramework
