#pragma once

namespace VadevFramework {

// A source of the pointer's press and release in this frame.
class IInputKeyHandler {
public:
    virtual void InputUpdate(bool& pointerDown, bool& pointerUp) = 0;

protected:
    ~IInputKeyHandler() = default;
};

}  // namespace VadevFramework
