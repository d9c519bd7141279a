#pragma once

#include "engine/base/EnumReflection.h"

namespace Nimbo {

// The corner of a web window frame that a scale gesture holds.
NIMBO_ENUM(ScaleType, int, None = 0, RightUp = 1, LeftUp = 2, RightBottom = 3, LeftBottom = 4)

}  // namespace Nimbo
