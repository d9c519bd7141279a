#pragma once

#include <cstdint>
#include <span>

#include "engine/base/ErrorOr.h"

namespace Engine {

// What a BMP file's headers say, checked against the file before any pixel
// is decoded: the kinds of BMP the engine reads (uncompressed or bit-field
// rows of 1, 4, 8, 16, 24 or 32 bits, with any of the standard info
// headers), a size within Texture2D::kMaxSize, and rows that all lie inside
// the file. A negative height in the header means rows stored from the top
// down; `height` is the number of rows either way. Stateless.
struct BmpHeader {
    int width = 0;
    int height = 0;

    // The headers, or the reason the file is refused (unsupported variant,
    // corrupt, too large).
    static ErrorOr<BmpHeader> Read(std::span<const std::uint8_t> file);
};

}  // namespace Engine
