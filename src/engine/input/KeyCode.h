#pragma once

#include "engine/base/EnumReflection.h"

namespace Engine {

// The keys of an attached keyboard that the shell reads, numbered as the
// engine's key codes are.
NIMBO_ENUM(KeyCode, int, None = 0, Backspace = 8, Return = 13, Escape = 27, Space = 32)

}  // namespace Engine
