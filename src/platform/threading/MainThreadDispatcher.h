#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Platform {

// Runs work queued from any thread on the main thread, in arrival order, in
// a later frame: Enqueue may be called from any thread at any time (even
// before the dispatcher is started); the queue is drained by the dispatcher
// component's Update once per frame. Work queued while the queue is drained
// runs in the next frame. An exception thrown by one piece of work is logged
// and the rest still run. RunInBackground runs work on a thread of its own.
class MainThreadDispatcher : public Engine::MonoBehaviour {
public:
    // Creates the dispatcher's persistent scene object on first use (main thread).
    static MainThreadDispatcher& Instance();

    static void Enqueue(std::function<void()> work);
    static void RunInBackground(std::function<void()> work);

    // Drops queued work that has not run yet (tests).
    static void Clear();

protected:
    void Update() override;

private:
    static std::mutex& QueueLock();
    static std::vector<std::function<void()>>& Queue();

    std::vector<std::function<void()>> m_Running;
};

}  // namespace Platform
