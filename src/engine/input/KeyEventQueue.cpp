/*
 * Hands out the waiting key events oldest first, dropping them from the queue as they are taken.
 */
#include "engine/input/KeyEventQueue.h"

namespace Engine {

bool KeyEventQueue::PopEvent(KeyEvent& event) {
    if (s_Events.empty()) return false;
    event = std::move(s_Events.front());
    s_Events.pop_front();
    return true;
}

}  // namespace Engine
