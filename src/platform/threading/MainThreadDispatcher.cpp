/*
 * Passes work to the main thread through one static queue under one lock. The enqueue calls append
 * to it; Update takes the whole batch under the lock and runs it after the lock is released. The
 * queue does not belong to the component, so entries wait there until Instance has made one and it
 * is updated.
 */
#include "platform/threading/MainThreadDispatcher.h"

#include <exception>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Platform {
namespace {

Engine::Ref<MainThreadDispatcher> s_Instance;

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (MainThreadDispatcher* live = s_Instance.Get()) return *live;
    Engine::GameObject* object = Engine::GameObject::Create("MainThreadDispatcher");
    Engine::Object::DontDestroyOnLoad(object);
    MainThreadDispatcher* dispatcher = object->AddComponent<MainThreadDispatcher>();
    s_Instance = Engine::Ref<MainThreadDispatcher>(dispatcher);
    return *dispatcher;
}

// The lock and the queue are function-local statics, so they exist at first use even when another
// static initializer enqueues.
std::mutex& MainThreadDispatcher::QueueLock() {
    static std::mutex lock;
    return lock;
}

std::vector<MainThreadDispatcher::Entry>& MainThreadDispatcher::Queue() {
    static std::vector<Entry> queue;
    return queue;
}

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
    if (!work) return;
    std::lock_guard guard(QueueLock());
    Queue().push_back({std::move(work), nullptr, {}});
}

void MainThreadDispatcher::EnqueueText(TextReceiver receive, std::string text) {
    if (!receive) return;
    std::lock_guard guard(QueueLock());
    Queue().push_back({{}, receive, std::move(text)});
}

void MainThreadDispatcher::RunInBackground(std::function<void()> work) {
    if (!work) return;
    std::thread([work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& error) {
            // An exception that left the thread function would end the process.
            Engine::Debug::LogError(error.what());
        }
    }).detach();
}

void MainThreadDispatcher::Clear() {
    std::lock_guard guard(QueueLock());
    Queue().clear();
}

void MainThreadDispatcher::Update() {
    {
        std::lock_guard guard(QueueLock());
        if (Queue().empty()) return;
        // The swap empties the queue in one step and gives it back the cleared m_Running with its
        // storage. The lock ends with this block, since work that enqueues would otherwise lock
        // the same non-recursive mutex twice.
        m_Running.swap(Queue());
    }
    for (const Entry& entry : m_Running) {
        try {
            entry.Run();
        } catch (const std::exception& error) {
            Engine::Debug::LogError(error.what());
        }
    }
    m_Running.clear();
}

}  // namespace Platform
