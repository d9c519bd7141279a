#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// Ids of the scene-loading events on the event bus. The first member marks the
// start of the range and is never sent; the others follow it at consecutive
// values.
NIMBO_ENUM(SceneEventID, int, SceneEventIDMin = 5000000, OnLoadingStateChange)

}  // namespace VadevFramework
