#pragma once

#include "engine/base/EnumReflection.h"

namespace Nimbo {

// The text encodings subtitle files come in.
NIMBO_ENUM(TextEncoding, int, UTF8 = 0, UTF16LE = 1, UTF16BE = 2, UTF32LE = 3, UTF32BE = 4, UTF7 = 5, GB2312 = 6)

}  // namespace Nimbo
