#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// How a view finds the node its scene objects are placed under: not at all
// (the scene root), by the node's tag, or by its object's name.
NIMBO_ENUM(FindType, int, None = 0, FindWithTag = 1, FindWithName = 2)

}  // namespace VadevFramework
