#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace VadevFramework {

// The persistent host on which every framework task's routine runs: one
// scene object "TaskManager", created with the first task and kept across
// scene loads. TaskState is one running routine with start, stop and pause;
// it steps its routine through a wrapper routine on the host and tells its
// Finished handlers when the routine has ended (manual = false) or was
// stopped (manual = true). Main thread only.
class TaskManager : public Engine::MonoBehaviour {
public:
    class TaskState : public std::enable_shared_from_this<TaskState> {
    public:
        using FinishedHandler = std::function<void(bool manual)>;

        explicit TaskState(Engine::Routine routine) : m_Enumerator(std::move(routine)) {}

        // Runs the routine's first step before returning.
        void Start();
        // The routine takes no further step; Finished comes with manual = true
        // when the wrapper is next resumed.
        void Stop();
        void Pause() { m_Paused = true; }
        void Unpause() { m_Paused = false; }

        bool Running() const { return m_Running; }
        bool Paused() const { return m_Paused; }
        const Engine::Coroutine& Coroutine() const { return m_Coroutine; }

        void AddFinished(FinishedHandler handler) { m_Finished.push_back(std::move(handler)); }

    private:
        static Engine::Routine CallWrapper(std::shared_ptr<TaskState> self);
        bool Step();

        std::vector<FinishedHandler> m_Finished;
        Engine::Routine m_Enumerator;
        Engine::Coroutine m_Coroutine;
        bool m_Running = false;
        bool m_Paused = false;
        bool m_Stopped = false;
    };

    // Creates the host on first use; the state is not started.
    static std::shared_ptr<TaskState> CreateTask(Engine::Routine routine);

private:
    static TaskManager& Host();
    static inline Engine::Ref<TaskManager> m_Singleton;
};

}  // namespace VadevFramework
