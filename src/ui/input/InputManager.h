#pragma once

#include <vector>

#include "ui/input/IInputKeyHandler.h"

namespace VadevFramework {

// The registered press and release sources, in registration order, each
// once. InputUpdate asks every one with fresh false values and reports the
// OR of their answers (both may be true in one frame; neither without
// handlers). Main thread only.
class InputManager {
public:
    static void Add(IInputKeyHandler* handler);
    static void Remove(IInputKeyHandler* handler);
    static void InputUpdate(bool& pointerDown, bool& pointerUp);

private:
    static inline std::vector<IInputKeyHandler*> m_InputKeyHandlerList;
};

}  // namespace VadevFramework
