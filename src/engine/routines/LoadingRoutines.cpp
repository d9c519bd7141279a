#include "engine/routines/LoadingRoutines.h"

#include <memory>

#include "engine/routines/RoutineRunner.h"

namespace Engine {

void LoadingRoutines::Start(Routine routine) {
    static const auto host = std::make_shared<int>(0);
    RoutineRunner::Instance().Start(std::move(routine), host.get(), host);
}

}  // namespace Engine
