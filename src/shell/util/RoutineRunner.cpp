/*
 * Gives a routine a scene object of its own and wraps it in an outer routine that destroys the
 * object afterwards.
 */
#include "shell/util/RoutineRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Nimbo {
namespace {

// The throw-away host of one routine.
class RoutineHost final : public Engine::MonoBehaviour {};

Engine::Routine RunThenDestroy(Engine::Routine routine, Engine::GameObject* host) {
    // Waits for the inner routine to end, so the host outlives the work.
    co_yield std::move(routine);
    Engine::Object::Destroy(host);
}

}  // namespace

Engine::Coroutine RoutineRunner::StartRoutine(Engine::Routine routine, bool persistent) {
    Engine::GameObject* object = Engine::GameObject::Create(kHostName);
    // Marked before the routine starts, so no part of it runs on a host that a scene load could
    // take away.
    if (persistent) Engine::Object::DontDestroyOnLoad(object);
    auto* host = object->AddComponent<RoutineHost>();
    return host->StartCoroutine(RunThenDestroy(std::move(routine), object));
}

}  // namespace Nimbo
