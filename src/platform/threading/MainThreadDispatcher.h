#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Platform {

// Runs work queued from any thread on the main thread, in arrival order, in
// a later frame: Enqueue may be called from any thread at any time (even
// before the dispatcher is started); the queue is drained by the dispatcher
// component's Update once per frame. Work queued while the queue is drained
// runs in the next frame. An exception thrown by one piece of work is logged
// and the rest still run. RunInBackground runs work on a thread of its own.
// EnqueueText queues a call of a plain function with a text, in the same
// order as Enqueue's work: the entry keeps the text itself, so a message
// from another thread costs no closure.
class MainThreadDispatcher : public Engine::MonoBehaviour {
public:
    // Creates the dispatcher's persistent scene object on first use (main thread).
    static MainThreadDispatcher& Instance();

    using TextReceiver = void (*)(const std::string& text);

    static void Enqueue(std::function<void()> work);
    static void EnqueueText(TextReceiver receive, std::string text);
    static void RunInBackground(std::function<void()> work);

    // Drops queued work that has not run yet (tests).
    static void Clear();

protected:
    void Update() override;

private:
    // Either work, or receive with its text.
    struct Entry {
        std::function<void()> work;
        TextReceiver receive = nullptr;
        std::string text;

        void Run() const {
            if (receive)
                receive(text);
            else
                work();
        }
    };

    static std::mutex& QueueLock();
    static std::vector<Entry>& Queue();

    std::vector<Entry> m_Running;
};

}  // namespace Platform
