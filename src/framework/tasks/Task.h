#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/tasks/TaskManager.h"

namespace VadevFramework {

// The caller's handle of a framework task: a routine run over several frames
// on the task host, with start, stop, pause and a Finished notification that
// hands over the task and whether it was stopped (manual) or ran out.
// Tasks are shared objects: a task keeps running when its last handle goes,
// and then simply tells nobody. Main thread only.
class Task : public std::enable_shared_from_this<Task> {
public:
    using FinishedHandler = std::function<void(Task& task, bool manual)>;

    // With autoStart the routine's first step has run when this returns.
    static std::shared_ptr<Task> CreateTask(Engine::Routine c, bool autoStart = true);

    void Start() { m_Task->Start(); }
    void Stop() { m_Task->Stop(); }
    void Pause() { m_Task->Pause(); }
    void Unpause() { m_Task->Unpause(); }
    bool Running() const { return m_Task->Running(); }
    bool Paused() const { return m_Task->Paused(); }
    const Engine::Coroutine& Coroutine() const { return m_Task->Coroutine(); }

    // Returns a token for RemoveFinished.
    int AddFinished(FinishedHandler handler);
    void RemoveFinished(int token);

    explicit Task(std::shared_ptr<TaskManager::TaskState> state) : m_Task(std::move(state)) {}

private:
    void TaskFinished(bool manual);

    std::vector<std::pair<int, FinishedHandler>> m_Finished;
    int m_NextToken = 0;
    std::shared_ptr<TaskManager::TaskState> m_Task;
};

}  // namespace VadevFramework
