#include "framework/tasks/TaskManager.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace VadevFramework {

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(Engine::Routine routine) {
    Host();
    return std::make_shared<TaskState>(std::move(routine));
}

TaskManager& TaskManager::Host() {
    if (TaskManager* live = m_Singleton.Get()) return *live;
    Engine::GameObject* object = Engine::GameObject::Create("TaskManager");
    TaskManager* host = object->AddComponent<TaskManager>();
    Engine::Object::DontDestroyOnLoad(object);
    m_Singleton = Engine::Ref<TaskManager>(host);
    return *host;
}

void TaskManager::TaskState::Start() {
    m_Running = true;
    m_Coroutine = Host().StartCoroutine(CallWrapper(shared_from_this()));
}

void TaskManager::TaskState::Stop() {
    m_Stopped = true;
    m_Running = false;
}

// Advances the task's routine by one step. A step that throws ends the task
// like a routine that has run out, so that whoever waits for it (a task
// queue) still hears that it finished.
bool TaskManager::TaskState::Step() {
    if (!m_Enumerator) return false;
    try {
        return m_Enumerator.MoveNext();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(error.what());
        return false;
    }
}

Engine::Routine TaskManager::TaskState::CallWrapper(std::shared_ptr<TaskState> self) {
    while (self->m_Running) {
        if (self->m_Paused) {
            co_yield nullptr;
        } else if (self->Step()) {
            co_yield self->m_Enumerator.TakeCurrent();
        } else {
            self->m_Running = false;
        }
    }
    auto handlers = std::move(self->m_Finished);
    for (auto& handler : handlers) handler(self->m_Stopped);
}

}  // namespace VadevFramework
