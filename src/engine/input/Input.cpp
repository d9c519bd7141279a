/*
 * Holds the input state in static storage, in two copies for buttons, keys, touches, axes and
 * acceleration: setters write the fed copy, and getters read the one that BeginFrame last latched.
 * Mouse position, cursor lock and gyroscope switch have a single copy, so a change to them is
 * readable at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

// Callers test this before indexing and rely on && to stop there, so a bad button or key code
// never reaches the arrays.
bool InRange(int index, int count) { return index >= 0 && index < count; }

// The index of an axis by its name; -1 for another name.
int AxisIndex(std::string_view axis) {
    if (axis == "Horizontal") return 0;
    if (axis == "Vertical") return 1;
    return -1;
}

}  // namespace

std::array<Input::Switch, Input::kMouseButtons> Input::s_Buttons{};
std::array<Input::Switch, Input::kKeyCodes> Input::s_Keys{};
glm::vec2 Input::s_MousePosition{0.0f};
std::vector<Touch> Input::s_FedTouches;
std::vector<Touch> Input::s_Touches;
CursorLockMode Input::s_CursorLockState = CursorLockMode::None;
std::array<float, 2> Input::s_FedAxes{};
std::array<float, 2> Input::s_Axes{};
glm::vec3 Input::s_FedAcceleration{0.0f};
glm::vec3 Input::s_Acceleration{0.0f};
bool Input::s_GyroEnabled = false;

void Input::Switch::Feed(bool value) {
    // Only a change of state records an edge, so feeding the same value twice adds nothing. Edges
    // add up until the latch: a held key fed false and then true reads as up, down and held in the
    // next frame.
    if (value && !fedHeld) fedDown = true;
    if (!value && fedHeld) fedUp = true;
    fedHeld = value;
}

void Input::Switch::Latch() {
    down = fedDown;
    up = fedUp;
    held = fedHeld;
    // Edges last one frame, but fedHeld stays, so a key keeps reading as held without being fed
    // again.
    fedDown = false;
    fedUp = false;
}

bool Input::GetMouseButton(int button) { return InRange(button, kMouseButtons) && s_Buttons[button].held; }

bool Input::GetMouseButtonDown(int button) { return InRange(button, kMouseButtons) && s_Buttons[button].down; }

bool Input::GetMouseButtonUp(int button) { return InRange(button, kMouseButtons) && s_Buttons[button].up; }

Touch Input::GetTouch(int index) {
    return InRange(index, touchCount()) ? s_Touches[static_cast<size_t>(index)] : Touch{};
}

bool Input::GetKey(KeyCode key) {
    int code = static_cast<int>(key);
    return InRange(code, kKeyCodes) && s_Keys[code].held;
}

bool Input::GetKeyDown(KeyCode key) {
    int code = static_cast<int>(key);
    return InRange(code, kKeyCodes) && s_Keys[code].down;
}

bool Input::GetKeyUp(KeyCode key) {
    int code = static_cast<int>(key);
    return InRange(code, kKeyCodes) && s_Keys[code].up;
}

void Input::SetMouseButton(int button, bool held) {
    if (InRange(button, kMouseButtons)) s_Buttons[button].Feed(held);
}

void Input::SetTouches(std::span<const Touch> touches) { s_FedTouches.assign(touches.begin(), touches.end()); }

void Input::SetKey(KeyCode key, bool held) {
    int code = static_cast<int>(key);
    if (InRange(code, kKeyCodes)) s_Keys[code].Feed(held);
}

float Input::GetAxisRaw(std::string_view axis) {
    int index = AxisIndex(axis);
    if (index < 0) {
        Debug::LogError("Input Axis " + std::string(axis) + " is not setup.");
        return 0;
    }
    return s_Axes[static_cast<size_t>(index)];
}

void Input::SetAxisRaw(std::string_view axis, float value) {
    int index = AxisIndex(axis);
    // The finite check comes first because clamp's comparisons do not catch NaN. A value of 2.5 is
    // stored as 1.
    if (index >= 0 && std::isfinite(value)) s_FedAxes[static_cast<size_t>(index)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::BeginFrame() {
    // The fed values are copied, not consumed: an axis or touch list stays in force until the host
    // feeds another.
    s_Axes = s_FedAxes;
    s_Acceleration = s_FedAcceleration;
    for (Switch& button : s_Buttons) button.Latch();
    for (Switch& key : s_Keys) key.Latch();
    // Same capacity after the first frames: latching allocates nothing.
    s_Touches.assign(s_FedTouches.begin(), s_FedTouches.end());
}

void Input::Reset() {
    s_Buttons = {};
    s_Keys = {};
    s_MousePosition = glm::vec2(0.0f);
    s_FedTouches.clear();
    s_Touches.clear();
    s_CursorLockState = CursorLockMode::None;
    // Both copies are cleared; a fed value left behind would come back at the next BeginFrame.
    s_FedAxes = s_Axes = {};
    s_FedAcceleration = s_Acceleration = glm::vec3(0.0f);
    s_GyroEnabled = false;
}

}  // namespace Engine
