#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/assets/Texture2D.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

// Decodes PNG files with libpng, which checks every chunk's checksum and the
// image data's own, so a damaged file is refused rather than shown with
// wrong pixels. Every colour type and depth is read: 16-bit samples keep
// their high byte, palettes and grey become RGB, and an alpha channel or a
// colour key (tRNS) gives RGBA32, anything else RGB24. Colours are taken as
// stored (no gamma or colour-profile correction). Stateless; callable from
// any thread.
class PngDecoder {
public:
    // The picture, or the reason it is refused: corrupt (with libpng's
    // words) or too large (wider or higher than Texture2D::kMaxSize).
    static ErrorOr<std::shared_ptr<Texture2D>> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
