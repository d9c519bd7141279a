#pragma once

#include "engine/input/Touch.h"
#include "ui/input/BaseInputKeyHandler.h"

namespace VadevFramework {

// The press and release of the engine's own input: the primary mouse
// button, or else the first touch. It lives on its own scene object
// "OrrinInputKeyHandler". Main thread only.
class OrrinInputKeyHandler : public BaseInputKeyHandler {
public:
    static constexpr const char* kObjectName = "OrrinInputKeyHandler";

    OrrinInputKeyHandler() = default;

    // Press: the button went down this frame, or else the first touch began.
    // Release: the button went up this frame, or else the first touch ended or was cancelled.
    void InputUpdate(bool& pointerDown, bool& pointerUp) override;
    // False and Began without touches; else true and the first touch's phase.
    static bool GetFirstTouchPhase(Engine::TouchPhase& phase);
};

}  // namespace VadevFramework
