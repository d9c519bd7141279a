#pragma once

#include "engine/base/EnumReflection.h"

namespace Engine {

// The keys of an attached keyboard and the game controller's buttons that
// the shell reads, numbered as the engine's key codes are.
NIMBO_ENUM(KeyCode, int, None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, A = 97, C = 99,
           V = 118, X = 120, Delete = 127, KeypadEnter = 271, UpArrow = 273, DownArrow = 274, RightArrow = 275,
           LeftArrow = 276, Home = 278, End = 279, RightShift = 303, LeftShift = 304, LeftAlt = 308,
           JoystickButton0 = 330, JoystickButton1 = 331, JoystickButton7 = 337, JoystickButton8 = 338)

}  // namespace Engine
