#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/EnumReflection.h"
#include "engine/base/ErrorOr.h"
#include "engine/rendering/GpuObjects.h"

namespace Engine {

struct Rect;

// Pixel layouts a texture can hold, with the engine's format codes (the codes
// are written into the texture disk cache, so they never change).
NIMBO_ENUM(TextureFormat, std::uint8_t, RGB24 = 3, RGBA32 = 4, RGB565 = 7, BGRA32 = 14)

// Bytes one pixel takes in the format; 0 for a code that names no format.
std::size_t BytesPerPixel(TextureFormat format);

// A 2D texture in main memory: width x height pixels of one format, rows
// from the top down, no mip levels (RGB565 pixels are 16-bit words, low
// byte first; BGRA32 pixels are blue, green, red, alpha). The renderer
// keeps the device's copy and fills it again only when the content version
// has moved on: Apply, LoadRawTextureData and LoadImage move it (a caller
// that writes GetRawTextureData calls Apply).
// An external texture holds no pixels of its own: it shows the native
// texture the Android side hands over (NativeTextures). Destroy releases
// the pixels and the device's copy at once; holders of the texture then
// see it as destroyed and must not use it. Main thread only.
class Texture2D : public Texture {
public:
    static constexpr int kMaxSize = 16384;

    // A texture of the given size and format with every byte 0; a size below
    // 1 counts as 1.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    // A texture that takes over `pixels`; nothing unless they are exactly
    // width x height pixels of the format.
    static std::shared_ptr<Texture2D> FromRawTextureData(int width, int height, TextureFormat format,
                                                         std::vector<std::uint8_t>&& pixels);

    // An external texture over the native texture `nativeTexturePtr`
    // (NativeTextures); mipChain and linear are taken as the device would
    // and change nothing here.
    static std::shared_ptr<Texture2D> CreateExternalTexture(int width, int height, TextureFormat format, bool mipChain,
                                                            bool linear, std::intptr_t nativeTexturePtr);
    // Points an external texture at another native texture.
    void UpdateExternalTexture(std::intptr_t nativeTexturePtr);
    // 0 unless this is an external texture.
    std::intptr_t nativeTexture() const { return m_NativeTexture; }
    // The texture's name on the device, as a native plugin is handed it to
    // write pictures into: given on the first ask, unique in the process and
    // never 0. Once NativeTextures holds a picture under this name, the
    // device shows that picture (its latest) instead of the texture's own
    // pixels; Destroy forgets it. An external texture answers its native texture.
    std::intptr_t GetNativeTexturePtr();
    // Renderer only: the name GetNativeTexturePtr gave, 0 before, and the
    // version of the plugin's picture last sent to the device.
    std::intptr_t givenNativeName() const { return m_GivenNativeName; }
    std::uint64_t& shownNativeVersion() const { return m_ShownNativeVersion; }

    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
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

    // Copies the rectangle `source` of the active render target
    // (RenderTexture::active(), the screen when none) into the pixels with
    // its lower-left corner at (destX, destY); both origins are at the
    // lower left, as the device counts. The part outside the target or the
    // texture is left out with an error line; nothing happens (false) when
    // nothing can be drawn (no graphics device), for an external or
    // destroyed texture, or a format the device does not read. Apply
    // afterwards to show the new pixels.
    bool ReadPixels(const Rect& source, int destX, int destY);

    // Makes it width x height pixels (below 1 counts as 1) of its format, every
    // byte 0; the next Apply hands the device the new size. Nothing once destroyed.
    void Reinitialize(int width, int height);

    void Apply() {
        ++m_ApplyCount;
        ++m_ContentVersion;
    }
    int applyCount() const { return m_ApplyCount; }
    // Moves on whenever the pixels are replaced or applied.
    std::uint64_t contentVersion() const { return m_ContentVersion; }
    // Renderer only: the device's copy.
    GpuObject& gpuTexture() const { return m_Gpu; }

    void Destroy();
    bool isDestroyed() const { return m_Destroyed; }

private:
    int m_Width;
    int m_Height;
    TextureFormat m_Format;
    std::vector<std::uint8_t> m_Pixels;
    int m_ApplyCount = 0;
    std::uint64_t m_ContentVersion = 1;
    std::intptr_t m_NativeTexture = 0;
    std::intptr_t m_GivenNativeName = 0;
    mutable std::uint64_t m_ShownNativeVersion = 0;
    bool m_Destroyed = false;
    mutable GpuObject m_Gpu{GpuObjectKind::Texture};
};

// A texture decoded from image file bytes (PNG through PngDecoder, JPEG and
// BMP through stb once BmpHeader has checked a BMP), or the decoder's reason
// for refusing them: not a picture, an unsupported variant, corrupt, or too
// large. Callable from any thread.
ErrorOr<std::shared_ptr<Texture2D>> TextureFromFileBytes(std::span<const std::uint8_t> bytes);

}  // namespace Engine
