#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// Where a bundle lies: inside the app package, or in the app's writable data folder.
NIMBO_ENUM(AssetLocation, int, StreamingAssets = 0, PersistentDataPath = 1)

}  // namespace VadevFramework
