#pragma once

#include <string>

#include "engine/base/EnumReflection.h"
#include "engine/input/KeyCode.h"

namespace Engine {

NIMBO_ENUM(KeyEventType, int, KeyDown, ExecuteCommand)

// Modifier keys held with a key, as flags.
enum class EventModifiers : int { None = 0, Shift = 1, Control = 2, Alt = 4, Command = 8 };
constexpr EventModifiers operator|(EventModifiers a, EventModifiers b) {
    return static_cast<EventModifiers>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasModifier(EventModifiers set, EventModifiers flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// One keyboard event as the focused text field takes it: a key going down
// with the character it types (0 for a key that types none) and the
// modifiers held, or a named command ("SelectAll", "Copy", ...).
struct KeyEvent {
    KeyEventType type = KeyEventType::KeyDown;
    KeyCode keyCode = KeyCode::None;
    char32_t character = 0;
    EventModifiers modifiers = EventModifiers::None;
    std::string commandName;

    bool shift() const { return HasModifier(modifiers, EventModifiers::Shift); }
    bool control() const { return HasModifier(modifiers, EventModifiers::Control); }
    bool alt() const { return HasModifier(modifiers, EventModifiers::Alt); }
    bool command() const { return HasModifier(modifiers, EventModifiers::Command); }
};

}  // namespace Engine
