#pragma once

#include "engine/base/EnumReflection.h"

namespace Nimbo {

// The orientation of a mirrored app's screen, as the Android side reports
// it (there is no 2).
NIMBO_ENUM(AppOrientation, int, Portrait = 0, LandScapeRight = 1, LandScapeLeft = 3)

}  // namespace Nimbo
