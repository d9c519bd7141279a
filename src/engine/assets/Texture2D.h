#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/EnumReflection.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

// Pixel layouts a texture can hold, with the engine's format codes (the codes
// are written into the texture disk cache, so they never change).
NIMBO_ENUM(TextureFormat, std::uint8_t, RGB24 = 3, RGBA32 = 4)

// Bytes one pixel takes in the format; 0 for a code that names no format.
std::size_t BytesPerPixel(TextureFormat format);

// A 2D texture in main memory: width x height pixels of one format, rows
// from the top down, no mip levels.
// Apply hands the pixels to the graphics device (counted here, as the
// device is not modelled). Destroy releases the pixels at once; holders of
// the texture then see it as destroyed and must not use it. Main thread only.
class Texture2D : public Asset {
public:
    static constexpr int kMaxSize = 16384;

    // A texture of the given size and format with every byte 0; a size below
    // 1 counts as 1.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    // A texture that takes over `pixels`; nothing unless they are exactly
    // width x height pixels of the format.
    static std::shared_ptr<Texture2D> FromRawTextureData(int width, int height, TextureFormat format,
                                                         std::vector<std::uint8_t>&& pixels);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    TextureFormat format() const { return m_Format; }
    std::span<const std::uint8_t> GetRawTextureData() const { return m_Pixels; }
    std::span<std::uint8_t> GetRawTextureData() { return m_Pixels; }
    std::size_t sizeInBytes() const { return m_Pixels.size(); }

    // Replaces the pixels; false (nothing changed) unless `data` holds exactly
    // width x height pixels of the texture's format.
    [[nodiscard]] bool LoadRawTextureData(std::span<const std::uint8_t> data);

    // Decodes PNG, JPEG or BMP file bytes into this texture, which takes the
    // picture's size: RGBA32 when the picture has an alpha channel or a
    // colour key, else RGB24. False, with the texture unchanged, for anything
    // else, for damaged files and for pictures wider or higher than kMaxSize
    // (TextureFromFileBytes gives the reason).
    [[nodiscard]] bool LoadImage(std::span<const std::uint8_t> bytes);

    // The reason a decoder gives for a picture wider or higher than kMaxSize.
    static Error TooLarge(std::int64_t width, std::int64_t height);

    // Makes it width x height pixels (below 1 counts as 1) of its format, every
    // byte 0; the next Apply hands the device the new size. Nothing once destroyed.
    void Reinitialize(int width, int height);

    void Apply() { ++m_ApplyCount; }
    int applyCount() const { return m_ApplyCount; }

    void Destroy();
    bool isDestroyed() const { return m_Destroyed; }

private:
    int m_Width;
    int m_Height;
    TextureFormat m_Format;
    std::vector<std::uint8_t> m_Pixels;
    int m_ApplyCount = 0;
    bool m_Destroyed = false;
};

// A texture decoded from image file bytes (PNG through PngDecoder, JPEG and
// BMP through stb once BmpHeader has checked a BMP), or the decoder's reason
// for refusing them: not a picture, an unsupported variant, corrupt, or too
// large. Callable from any thread.
ErrorOr<std::shared_ptr<Texture2D>> TextureFromFileBytes(std::span<const std::uint8_t> bytes);

}  // namespace Engine
