#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/CursorLockMode.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

// The input the frame reads: the mouse buttons and position, the touches and
// single keys, the game controller's axes "Horizontal" and "Vertical" (-1..1),
// the phone's acceleration (in g) and gyroscope switch, and the cursor lock. The host (or a test) feeds it between
// frames with the Set… calls; FrameLoop::RunFrame latches what was fed at
// the start of each frame (BeginFrame), so every hook of one frame reads the
// same state. A button or key that went down and up again between two
// frames reads as both down and up in the next frame (and as not held).
// Main thread only.
class Input {
public:
    static constexpr int kMouseButtons = 3;
    static constexpr int kKeyCodes = 512;

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition() { return s_MousePosition; }

    static int touchCount() { return static_cast<int>(s_Touches.size()); }
    // A default touch for an index out of range.
    static Touch GetTouch(int index);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // The raw value of the axis "Horizontal" or "Vertical"; 0 (and an error
    // line) for another name.
    static float GetAxisRaw(std::string_view axis);
    static glm::vec3 acceleration() { return s_Acceleration; }
    static bool gyroEnabled() { return s_GyroEnabled; }
    static void SetGyroEnabled(bool enabled) { s_GyroEnabled = enabled; }

    static CursorLockMode cursorLockState() { return s_CursorLockState; }
    static void SetCursorLockState(CursorLockMode mode) { s_CursorLockState = mode; }

    // Feeding (host and tests). Out-of-range buttons and keys are ignored.
    static void SetMouseButton(int button, bool held);
    static void SetMousePosition(glm::vec2 position) { s_MousePosition = position; }
    // The touches of the next frame, replacing the previous ones.
    static void SetTouches(std::span<const Touch> touches);
    static void SetKey(KeyCode key, bool held);
    // An unknown axis or a value that is not finite is ignored; values are kept in -1..1.
    static void SetAxisRaw(std::string_view axis, float value);
    static void SetAcceleration(glm::vec3 acceleration) { s_FedAcceleration = acceleration; }

    // Frame loop only: latches what was fed since the last frame.
    static void BeginFrame();
    // Nothing held, no touches, cursor free (tests).
    static void Reset();

private:
    // One button or key: what was fed since the last frame, and what this frame reads.
    struct Switch {
        bool fedHeld = false;
        bool fedDown = false;
        bool fedUp = false;
        bool held = false;
        bool down = false;
        bool up = false;

        void Feed(bool value);
        void Latch();
    };

    static std::array<Switch, kMouseButtons> s_Buttons;
    static std::array<Switch, kKeyCodes> s_Keys;
    static glm::vec2 s_MousePosition;
    static std::vector<Touch> s_FedTouches;
    static std::vector<Touch> s_Touches;
    static CursorLockMode s_CursorLockState;
    static std::array<float, 2> s_FedAxes;
    static std::array<float, 2> s_Axes;
    static glm::vec3 s_FedAcceleration;
    static glm::vec3 s_Acceleration;
    static bool s_GyroEnabled;
};

}  // namespace Engine
