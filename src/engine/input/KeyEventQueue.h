#pragma once

#include <deque>

#include "engine/input/KeyEvent.h"

namespace Engine {

// The keyboard events of an attached keyboard, in the order they were
// typed, waiting for the focused text field to take them. The host (or a
// test) pushes before a frame; the field pops in the frames it is selected.
// They are the frame's input: the end of each frame clears what nobody took
// (FrameLoop), so that keys typed with no field selected never pile up nor
// reach a field selected later. Main thread only.
class KeyEventQueue {
public:
    KeyEventQueue() = delete;

    static void Push(KeyEvent event) { s_Events.push_back(std::move(event)); }
    // Moves the oldest event into `event`; false when none waits.
    static bool PopEvent(KeyEvent& event);
    static int Count() { return static_cast<int>(s_Events.size()); }
    static void Clear() { s_Events.clear(); }

private:
    static inline std::deque<KeyEvent> s_Events;
};

}  // namespace Engine
