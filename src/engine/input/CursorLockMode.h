#pragma once

#include "engine/base/EnumReflection.h"

namespace Engine {

// Whether the mouse cursor is free, held at the centre of the view, or kept inside it.
NIMBO_ENUM(CursorLockMode, int, None, Locked, Confined)

}  // namespace Engine
