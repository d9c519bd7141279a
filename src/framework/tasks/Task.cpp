/*
 * Passes the finish notice of a task state on to the handle's own listeners, which are kept by
 * token.
 */
#include "framework/tasks/Task.h"

#include <algorithm>

namespace VadevFramework {

std::shared_ptr<Task> Task::CreateTask(Engine::Routine c, bool autoStart) {
    auto task = std::make_shared<Task>(TaskManager::CreateTask(std::move(c)));
    // The task owns the state that stores this handler, so a strong capture would keep both alive
    // in a cycle.
    task->m_Task->AddFinished([weak = std::weak_ptr<Task>(task)](bool manual) {
        if (auto alive = weak.lock()) alive->TaskFinished(manual);
    });
    if (autoStart) task->Start();
    return task;
}

int Task::AddFinished(FinishedHandler handler) {
    m_Finished.emplace_back(++m_NextToken, std::move(handler));
    return m_NextToken;
}

void Task::RemoveFinished(int token) {
    std::erase_if(m_Finished, [token](const auto& entry) { return entry.first == token; });
}

void Task::TaskFinished(bool manual) {
    auto keepAlive = shared_from_this();
    // Walking a copy lets handlers add or remove entries; one removed meanwhile is still called.
    auto handlers = m_Finished;
    for (auto& [token, handler] : handlers) handler(*this, manual);
}

}  // namespace VadevFramework
