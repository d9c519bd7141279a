/*
 * Starts routines on the shared runner under one static token, so no scene object's end stops
 * them.
 */
#include "engine/routines/LoadingRoutines.h"

#include "engine/base/LifetimeToken.h"
#include "engine/routines/RoutineRunner.h"

namespace Engine {

void LoadingRoutines::Start(Routine routine) {
    static const LifetimeToken host;
    RoutineRunner::Instance().Start(std::move(routine), &host, host.Watch());
}

}  // namespace Engine
