/*
 * Polls the registered handlers and merges their answers into one press and one release flag. The
 * list holds plain pointers and does not own them, so a handler must be removed before it dies.
 */
#include "ui/input/InputManager.h"

#include <algorithm>

namespace VadevFramework {

void InputManager::Add(IInputKeyHandler* handler) {
    // Null and repeated handlers are ignored.
    if (handler && std::ranges::find(m_InputKeyHandlerList, handler) == m_InputKeyHandlerList.end())
        m_InputKeyHandlerList.push_back(handler);
}

void InputManager::Remove(IInputKeyHandler* handler) { std::erase(m_InputKeyHandlerList, handler); }

void InputManager::InputUpdate(bool& pointerDown, bool& pointerUp) {
    pointerDown = false;
    pointerUp = false;
    // By index: a handler may register or remove one.
    for (size_t i = 0; i < m_InputKeyHandlerList.size(); ++i) {
        // Fresh flags per handler keep one that writes false from erasing an earlier handler's
        // press.
        bool down = false;
        bool up = false;
        m_InputKeyHandlerList[i]->InputUpdate(down, up);
        pointerDown = pointerDown || down;
        pointerUp = pointerUp || up;
    }
}

}  // namespace VadevFramework
