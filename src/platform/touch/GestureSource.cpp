/*
 * Buffers gestures from feeding threads and gives them out by frame: Current compares the engine's
 * frame count with the last one it served and takes a new gesture when they differ. All state is
 * static and guarded by s_Lock.
 */
#include "platform/touch/GestureSource.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Platform {

std::mutex GestureSource::s_Lock;
std::deque<Gesture> GestureSource::s_Queue;
std::optional<Gesture> GestureSource::s_Current;
int GestureSource::s_CurrentFrame = -1;
bool GestureSource::s_Dropping = false;

void GestureSource::Feed(const Gesture& gesture) {
    std::unique_lock guard(s_Lock);
    s_Queue.push_back(gesture);
    if (s_Queue.size() <= kMaxPending) return;
    s_Queue.pop_front();
    // The old flag tells whether this run of drops was already logged. The 601st waiting gesture
    // drops the oldest and logs; the next drop stays silent.
    if (std::exchange(s_Dropping, true)) return;
    // Logging happens outside the lock so that it does not hold up other feeders or the reader.
    guard.unlock();
    Engine::Debug::LogWarning("GestureSource: more than " + std::to_string(kMaxPending) +
                              " gestures wait for a frame; the oldest are dropped");
}

std::optional<Gesture> GestureSource::Current() {
    std::lock_guard guard(s_Lock);
    int frame = Engine::Time::frameCount();
    if (frame != s_CurrentFrame) {
        s_CurrentFrame = frame;
        s_Current.reset();
        if (!s_Queue.empty()) {
            s_Current = s_Queue.front();
            s_Queue.pop_front();
        }
        if (s_Queue.empty()) s_Dropping = false;
    }
    return s_Current;
}

size_t GestureSource::Pending() {
    std::lock_guard guard(s_Lock);
    return s_Queue.size();
}

void GestureSource::Reset() {
    std::lock_guard guard(s_Lock);
    s_Queue.clear();
    s_Current.reset();
    s_CurrentFrame = -1;
    s_Dropping = false;
}

}  // namespace Platform
