#pragma once

#include "engine/routines/Routine.h"

namespace Engine {

// The engine's own host for the routines that carry asynchronous loads over
// frames (bundle files, asset decoding). Not a scene object: its routines
// end only with their loads, or when the routine runner is reset.
class LoadingRoutines {
public:
    static void Start(Routine routine);
};

}  // namespace Engine
