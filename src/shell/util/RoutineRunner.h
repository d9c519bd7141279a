#pragma once

#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"

namespace Nimbo {

// Runs a routine on a scene object of its own ("RoutineRunner"), which is
// destroyed when the routine has ended; a persistent one survives scene
// loads. Main thread only.
class RoutineRunner {
public:
    static constexpr const char* kHostName = "RoutineRunner";

    // The handle of the outer routine (which runs `routine`, then destroys the host).
    static Engine::Coroutine StartRoutine(Engine::Routine routine, bool persistent);
};

}  // namespace Nimbo
