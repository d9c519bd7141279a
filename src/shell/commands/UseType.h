#pragma once

#include "engine/base/EnumReflection.h"

namespace Nimbo {

// What a web window is used for.
NIMBO_ENUM(UseType, int, None = 0, WebBrowser = 1, Cinema = 2)

}  // namespace Nimbo
