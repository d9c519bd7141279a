#pragma once

#include "engine/base/EnumReflection.h"

namespace Quorvel::TMX {

// The offline recogniser's languages.
NIMBO_ENUM(LANGUAGE, int, CHINESE = 0, ENGLISH = 1)

}  // namespace Quorvel::TMX
