#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/ErrorOr.h"

namespace Engine {

// Writes 8-bit RGB or RGBA pixels (rows from the top down, no padding; alpha
// is dropped) as a baseline JPEG file with libjpeg-turbo. Stateless;
// callable from any thread.
class JpegEncoder {
public:
    // The file's bytes at `quality` (1..100), or libjpeg's reason for failing.
    static ErrorOr<std::vector<std::uint8_t>> Encode(std::span<const std::uint8_t> pixels, int width, int height,
                                                     int channels, int quality);
};

}  // namespace Engine
