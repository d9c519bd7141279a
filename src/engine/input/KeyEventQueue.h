#pragma once

#include <deque>

#include "engine/input/KeyEvent.h"

namespace Engine {

// The keyboard events of an attached keyboard, in the order they were
// typed, waiting for the focused text field to take them. The host (or a
// test) pushes; the field pops every frame it is selected. Main thread only.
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
