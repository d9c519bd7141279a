#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// Ids of the pointer-ray events on the event bus. The first member marks the
// start of the range and is never sent; the others follow it at consecutive
// values.
NIMBO_ENUM(PointerRayEventID, int, PointerRayEventIDMin = 4000000, OnShowRay, OnPointerFixedCenter, OnHidePointer,
           OnRayFixedShow, OnSimpleTap)

}  // namespace VadevFramework
