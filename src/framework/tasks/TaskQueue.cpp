/*
 * Keeps routines in a list whose front entry is the started one, and moves on when that entry's
 * task reports its finish. Add, OnTaskFinished and Remove can each start the front entry through
 * Run.
 */
#include "framework/tasks/TaskQueue.h"

#include <algorithm>
#include <utility>

namespace VadevFramework {

std::map<std::string, std::shared_ptr<TaskQueue>>& TaskQueue::Queues() {
    static std::map<std::string, std::shared_ptr<TaskQueue>> m_TaskQueues;
    return m_TaskQueues;
}

std::shared_ptr<TaskQueue> TaskQueue::GetTaskQueue(const std::string& id) {
    auto& queue = Queues()[id];
    // The lookup by operator[] has already inserted an empty pointer for a new name.
    if (!queue) queue = std::make_shared<TaskQueue>();
    return queue;
}

void TaskQueue::RemoveTaskQueue(const std::string& id) { Queues().erase(id); }

std::shared_ptr<TaskQueue::TaskInfo> TaskQueue::Add(Engine::Routine c) {
    auto info = std::make_shared<TaskInfo>(TaskInfo{std::move(c), nullptr});
    m_ListTask.push_back(info);
    if (m_ListTask.size() == 1) Run(info);
    return info;
}

// The queue listens before the task starts, so a routine that ends in its
// first step still hands over to the next entry.
void TaskQueue::Run(std::shared_ptr<TaskInfo> taskInfo) {
    // The routine is moved out, so an entry can be run only once.
    auto task = Task::CreateTask(std::move(taskInfo->c), false);
    taskInfo->task = task;
    // Held weakly, since the queue reaches this handler through its entry and task.
    task->AddFinished([weak = weak_from_this()](Task& finished, bool) {
        if (auto queue = weak.lock()) queue->OnTaskFinished(finished);
    });
    task->Start();
}

void TaskQueue::OnTaskFinished(const Task& task) {
    if (m_ListTask.empty() || m_ListTask.front()->task.get() != &task) return;
    // Erased before the next entry runs, because that one may finish inside Run and must then be
    // the front.
    m_ListTask.erase(m_ListTask.begin());
    if (!m_ListTask.empty())
        Run(m_ListTask.front());
    else if (OnTaskQueueFinished)
        OnTaskQueueFinished();
}

void TaskQueue::Remove(const std::shared_ptr<TaskInfo>& taskInfo) {
    auto found = std::find(m_ListTask.begin(), m_ListTask.end(), taskInfo);
    if (found == m_ListTask.end()) return;
    m_ListTask.erase(found);
    // A waiting entry has no task and is just dropped. A started one reports only after it has
    // left the list, where OnTaskFinished ignores it, so its successor is started here. Removing
    // the last entry does not call OnTaskQueueFinished.
    if (taskInfo->task) {
        taskInfo->task->Stop();
        if (!m_ListTask.empty() && !m_ListTask.front()->task) Run(m_ListTask.front());
    }
}

void TaskQueue::Clear() {
    auto entries = std::exchange(m_ListTask, {});
    for (auto& entry : entries)
        if (entry->task) entry->task->Stop();
}

}  // namespace VadevFramework
