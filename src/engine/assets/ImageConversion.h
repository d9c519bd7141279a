#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Texture2D;

// Encodes textures as image files, for captures and saved icons: PNG through
// libpng (lossless; RGB24 stays RGB, RGBA32 keeps its alpha) and JPEG
// through libjpeg-turbo (baseline, 4:2:0; an alpha channel is dropped).
// Rows are written from the top down, as the texture holds them. A texture
// that is destroyed or holds no pixels of its size and format gives an empty
// result and an error line naming the call, as does an encoder failure.
// Stateless; callable from any thread for a texture no one changes meanwhile.
class ImageConversion {
public:
    static constexpr int kDefaultJpgQuality = 75;

    static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
    // `quality` is taken within 1..100.
    static std::vector<std::uint8_t> EncodeToJPG(const Texture2D& texture, int quality = kDefaultJpgQuality);
};

}  // namespace Engine
