#pragma once

#include "engine/base/EnumReflection.h"

namespace Engine {

// How a scene load treats the scenes already open: Single replaces them
// (their objects are destroyed, except those kept across scene loads),
// Additive opens the new scene beside them.
NIMBO_ENUM(LoadSceneMode, int, Single = 0, Additive = 1)

}  // namespace Engine
