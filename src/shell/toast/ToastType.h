#pragma once

#include "engine/base/EnumReflection.h"

namespace Nimbo {

// The kinds of icon toast; each name is also its icon's name in the icon
// toast's sprite table.
NIMBO_ENUM(ToastType, int, error = 0, warning = 1, finish = 2)

}  // namespace Nimbo
