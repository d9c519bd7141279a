#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "platform/touch/Gesture.h"

namespace Platform {

// The phone's touch pad as the frame reads it: the gesture of the current
// frame, or none. Gestures fed from any thread (the simulated Android side,
// the host's script lines, tests) queue in arrival order; each frame takes
// at most one, the first time Current() is asked in that frame, and every
// later read in that frame sees the same one. A frame nobody reads takes
// nothing (the gesture waits for the next reader). At most kMaxPending
// wait: a feed beyond that drops the oldest, with one log line until the
// queue has been emptied again. Feed from any thread; Current from the main
// thread.
class GestureSource {
public:
    static constexpr size_t kMaxPending = 600;  // ten seconds of frames

    static void Feed(const Gesture& gesture);
    // The gesture of this frame (by the engine's frame count).
    static std::optional<Gesture> Current();
    // Gestures fed and not yet taken.
    static size_t Pending();
    // Nothing queued, nothing current (tests, an engine reset).
    static void Reset();

private:
    static std::mutex s_Lock;
    static std::deque<Gesture> s_Queue;
    static std::optional<Gesture> s_Current;
    static int s_CurrentFrame;
    static bool s_Dropping;  // since the last line about a drop
};

}  // namespace Platform
