#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/tasks/Task.h"

namespace VadevFramework {

// Routines run strictly one after another under a queue name. The first
// entry is the running one; when its task finishes the next one starts in
// the same frame, and after the last OnTaskQueueFinished is called. A queue
// only acts on the finish of its current first entry's task, so a task that
// was stopped by Remove or Clear and reports later never removes an entry
// added since. Queues live in the named map until removed; a removed queue
// keeps working for whoever still holds it. Main thread only.
class TaskQueue : public std::enable_shared_from_this<TaskQueue> {
public:
    struct TaskInfo {
        Engine::Routine c;
        std::shared_ptr<Task> task;  // empty until started
    };
    using DelegateVoid = std::function<void()>;

    static std::shared_ptr<TaskQueue> GetTaskQueue(const std::string& id);
    static void RemoveTaskQueue(const std::string& id);

    // Appends the routine; starts it when it is the only entry.
    std::shared_ptr<TaskInfo> Add(Engine::Routine c);
    void Remove(const std::shared_ptr<TaskInfo>& taskInfo);
    void Clear();
    size_t Count() const { return m_ListTask.size(); }

    DelegateVoid OnTaskQueueFinished;

private:
    void Run(std::shared_ptr<TaskInfo> taskInfo);
    void OnTaskFinished(const Task& task);

    std::vector<std::shared_ptr<TaskInfo>> m_ListTask;
    static std::map<std::string, std::shared_ptr<TaskQueue>>& Queues();
};

}  // namespace VadevFramework
