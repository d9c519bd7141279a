#include "engine/input/Input.h"

namespace Engine {
namespace {

bool InRange(int index, int count) { return index >= 0 && index < count; }

}  // namespace

std::array<Input::Switch, Input::kMouseButtons> Input::s_Buttons{};
std::array<Input::Switch, Input::kKeyCodes> Input::s_Keys{};
glm::vec2 Input::s_MousePosition{0.0f};
std::vector<Touch> Input::s_FedTouches;
std::vector<Touch> Input::s_Touches;
CursorLockMode Input::s_CursorLockState = CursorLockMode::None;

void Input::Switch::Feed(bool value) {
    if (value && !fedHeld) fedDown = true;
    if (!value && fedHeld) fedUp = true;
    fedHeld = value;
}

void Input::Switch::Latch() {
    down = fedDown;
    up = fedUp;
    held = fedHeld;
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

void Input::BeginFrame() {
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
}

}  // namespace Engine
