#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/ErrorOr.h"

namespace Engine {

// Writes 8-bit RGB or RGBA pixels (rows from the top down, no padding) as a
// PNG file with libpng. Stateless; callable from any thread.
class PngEncoder {
public:
    // The file's bytes, or libpng's reason for failing.
    static ErrorOr<std::vector<std::uint8_t>> Encode(std::span<const std::uint8_t> pixels, int width, int height,
                                                     int channels);
};

}  // namespace Engine
