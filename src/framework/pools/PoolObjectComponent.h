#pragma once

#include "engine/core/MonoBehaviour.h"

namespace VadevFramework {

// A component a pooled template may carry: each time a copy of it is taken
// back by its pool (cached, or destroyed because the cache is full) the pool
// calls OnReset2Cache, in which the copy forgets its state. Main thread only.
class PoolObjectComponent : public Engine::MonoBehaviour {
public:
    virtual void OnReset2Cache() {}
};

}  // namespace VadevFramework
