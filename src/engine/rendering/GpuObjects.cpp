/*
 * Collects the names of dropped device objects under a lock, from whichever thread drops them,
 * until the renderer takes the whole batch.
 */
#include "engine/rendering/GpuObjects.h"

#include <mutex>

namespace Engine {
namespace {

struct ReleaseQueue {
    std::mutex mutex;
    std::vector<GpuObject::Released> names;
};

ReleaseQueue& Queue() {
    static auto* queue = new ReleaseQueue;  // never destroyed: objects may be let go of at exit
    return *queue;
}

}  // namespace

void GpuObject::Release() {
    // Makes a second release harmless, as when the destructor follows an explicit one.
    if (name == 0) return;
    ReleaseQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.names.push_back({m_Kind, name});
    name = 0;
    version = 0;
}

void GpuObject::TakeReleased(std::vector<Released>& into) {
    into.clear();
    ReleaseQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    // The swap keeps the lock short and leaves the caller's emptied storage to the queue for
    // reuse.
    into.swap(queue.names);
}

}  // namespace Engine
