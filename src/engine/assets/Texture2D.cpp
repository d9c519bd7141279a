/*
 * Keeps a picture's pixels in main memory and fills them from raw bytes, image files or the active
 * render target. File bytes are told apart by their leading signature and go to the PNG decoder or
 * to stb; either way a finished texture comes back, and LoadImage moves its buffer into an
 * existing one. The size, the format and the length of m_Pixels must change together, except in
 * external and destroyed textures, whose buffer is empty. Loading raises m_ContentVersion by
 * itself, while Reinitialize and ReadPixels leave that to the caller's Apply.
 */
#include "engine/assets/Texture2D.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <string>

#include "engine/assets/BmpHeader.h"
#include "engine/assets/PngDecoder.h"
#include "engine/base/Rect.h"
#include "engine/core/Debug.h"
#include "engine/rendering/NativeTextures.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/gl/GlRenderer.h"

namespace Engine {
namespace {

// The size test comes first: without it std::equal would read past the end of a file shorter than
// the signature.
bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

Error StbRefused(const std::string& kind) {
    const char* reason = stbi_failure_reason();
    return Error{"corrupt or unsupported " + kind + ": " + (reason ? reason : "no reason given")};
}

// JPEG and BMP files, decoded by stb.
ErrorOr<std::shared_ptr<Texture2D>> DecodeWithStb(std::span<const std::uint8_t> bytes, const std::string& kind) {
    // stb takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Error{"too large: a file of over 2 GiB"};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so an oversized picture is refused before memory for its pixels is
    // allocated.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return StbRefused(kind);
    // Widened to 64 bits first because the absolute value of the lowest int does not fit an int.
    const std::int64_t rows = std::abs(std::int64_t{height});  // a top-down BMP reports a negative height
    if (width > Texture2D::kMaxSize || rows > Texture2D::kMaxSize) return Texture2D::TooLarge(width, rows);
    // stb counts grey as 1 channel, grey with alpha as 2, RGB as 3 and RGBA as 4. The last
    // argument of the load call forces 3 or 4, so grey pictures arrive expanded and match the
    // chosen format.
    const bool alpha = channels == 2 || channels == 4;
    const TextureFormat format = alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, alpha ? 4 : 3);
    if (!pixels) return StbRefused(kind);
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(format);
    // The buffer belongs to stb and must go back through stbi_image_free, so the pixels are copied
    // into a vector the texture can own.
    std::vector<std::uint8_t> copy(pixels, pixels + size);
    stbi_image_free(pixels);
    auto texture = Texture2D::FromRawTextureData(width, height, format, std::move(copy));
    if (!texture) return Error{"corrupt " + kind + ": it has no pixels"};
    return texture;
}

}  // namespace

// Callers multiply by this to size buffers, so a code outside the enum leads to a size of 0 bytes.
std::size_t BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGB24: return 3;
        case TextureFormat::RGBA32: return 4;
        case TextureFormat::RGB565: return 2;
        case TextureFormat::BGRA32: return 4;
    }
    return 0;
}

// The buffer is sized from the clamped members, not the arguments: 0 x 5 in RGBA32 becomes 1 x 5,
// or 20 zero bytes.
Texture2D::Texture2D(int width, int height, TextureFormat format)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)), m_Format(format) {
    m_Pixels.resize(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * BytesPerPixel(format));
}

void Texture2D::Reinitialize(int width, int height) {
    if (m_Destroyed) return;
    m_Width = std::max(width, 1);
    m_Height = std::max(height, 1);
    // assign overwrites the old bytes too; resize would keep those that still fit.
    m_Pixels.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * BytesPerPixel(m_Format),
                    0);
}

bool Texture2D::LoadRawTextureData(std::span<const std::uint8_t> data) {
    if (m_Destroyed || data.size() != m_Pixels.size()) return false;
    // Written in place, so spans handed out by GetRawTextureData stay valid.
    std::copy(data.begin(), data.end(), m_Pixels.begin());
    ++m_ContentVersion;
    return true;
}

std::shared_ptr<Texture2D> Texture2D::FromRawTextureData(int width, int height, TextureFormat format,
                                                         std::vector<std::uint8_t>&& pixels) {
    // Sides below 1 are ruled out before the casts, which would turn a negative one into a huge
    // number. A 2 x 2 RGB565 picture must bring exactly 8 bytes. On a mismatch the caller's vector
    // is left as it was, since the move comes later.
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(format))
        return nullptr;
    // Built as 1 x 1 so that the constructor does not allocate and zero a full buffer that is
    // replaced at once.
    auto texture = std::make_shared<Texture2D>(1, 1, format);
    texture->m_Width = width;
    texture->m_Height = height;
    texture->m_Pixels = std::move(pixels);
    return texture;
}

// Decodes into a separate texture first, so a failure leaves this one untouched. Only size, format
// and pixels are taken over; wrap mode, filter mode and the given native name stay.
bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    if (m_Destroyed) return false;
    ErrorOr<std::shared_ptr<Texture2D>> decoded = TextureFromFileBytes(bytes);
    if (!decoded) return false;
    Texture2D& picture = *decoded.value();
    m_Width = picture.m_Width;
    m_Height = picture.m_Height;
    m_Format = picture.m_Format;
    m_Pixels = std::move(picture.m_Pixels);
    ++m_ContentVersion;
    return true;
}

std::shared_ptr<Texture2D> Texture2D::CreateExternalTexture(int width, int height, TextureFormat format,
                                                            bool /*mipChain*/, bool /*linear*/,
                                                            std::intptr_t nativeTexturePtr) {
    auto texture = std::make_shared<Texture2D>(1, 1, format);
    texture->m_Width = std::max(width, 1);
    texture->m_Height = std::max(height, 1);
    // From here sizeInBytes is 0 although width and height are not, so the buffer's length cannot
    // be worked out from the size.
    texture->m_Pixels.clear();
    texture->m_NativeTexture = nativeTexturePtr;
    return texture;
}

std::intptr_t Texture2D::GetNativeTexturePtr() {
    // Far above the ids the phone gives its own textures.
    static std::atomic<std::intptr_t> s_NextName{std::intptr_t{1} << 30};
    if (m_NativeTexture != 0) return m_NativeTexture;
    // Relaxed order is enough: the names only have to differ, and nothing else is published
    // through the counter.
    if (m_GivenNativeName == 0) m_GivenNativeName = s_NextName.fetch_add(1, std::memory_order_relaxed);
    return m_GivenNativeName;
}

void Texture2D::UpdateExternalTexture(std::intptr_t nativeTexturePtr) {
    if (m_NativeTexture == nativeTexturePtr) return;
    m_NativeTexture = nativeTexturePtr;
    // m_ContentVersion starts at 1 and counts up, so a device version of 0 does not match it.
    m_Gpu.version = 0;  // the other texture's pixels are filled in at the next draw
}

bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    if (m_Destroyed || m_NativeTexture != 0) return false;
    RenderTexture* target = RenderTexture::active();
    const int targetWidth = target ? target->width() : Screen::width();
    const int targetHeight = target ? target->height() : Screen::height();
    // The casts cut towards zero: 10.7 becomes 10 and -0.5 becomes 0.
    int x = static_cast<int>(source.x), y = static_cast<int>(source.y);
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    if (BytesPerPixel(m_Format) == 0) return false;
    // Keep the part inside the target and, moved to (destX, destY), inside the texture.
    const int left = std::max({0, -x, -destX});
    const int bottom = std::max({0, -y, -destY});
    // left and bottom are amounts to cut off, while right and top are positions in the target.
    // With x -10, w 50, destX 0, a target 100 wide and a texture 64 wide, left is 10 and right is
    // min(40, 100, 54) = 40; x becomes 0, destX 10 and w 40, so the first ten texture columns keep
    // their old pixels.
    const int right = std::min({x + w, targetWidth, x + (m_Width - destX)});
    const int top = std::min({y + h, targetHeight, y + (m_Height - destY)});
    if (left != 0 || bottom != 0 || right != x + w || top != y + h)
        Debug::LogError("ReadPixels: the rectangle reaches outside the render target or the texture; only the part "
                        "inside is read");
    x += left;
    y += bottom;
    destX += left;
    destY += bottom;
    w = right - x;
    h = top - y;
    if (w <= 0 || h <= 0) return false;
    static std::vector<std::uint8_t> rgba;  // kept from read to read: a read of the same size allocates nothing
    if (!GlRenderer::ReadPixels(target, x, y, w, h, rgba)) return false;
    const std::size_t bpp = BytesPerPixel(m_Format);
    for (int row = 0; row < h; ++row) {
        // Read rows go bottom up; this texture's rows top down.
        const std::uint8_t* from = rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w) * 4;
        const auto line = static_cast<std::size_t>(m_Height - 1 - (destY + row));
        std::uint8_t* to =
            m_Pixels.data() + (line * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(destX)) * bpp;
        for (int i = 0; i < w; ++i, from += 4, to += bpp) {
            if (m_Format == TextureFormat::RGB565) {
                // Keeps the top 5, 6 and 5 bits: red 255, green 128, blue 0 gives 0xFC00, stored
                // as 0x00 then 0xFC.
                const unsigned word = ((from[0] >> 3u) << 11u) | ((from[1] >> 2u) << 5u) | (from[2] >> 3u);
                to[0] = static_cast<std::uint8_t>(word & 0xFFu);
                to[1] = static_cast<std::uint8_t>(word >> 8u);
            } else if (m_Format == TextureFormat::BGRA32) {
                to[0] = from[2];
                to[1] = from[1];
                to[2] = from[0];
                to[3] = from[3];
            } else {
                // For RGB24 bpp is 3, which drops the alpha byte; RGBA32 takes all four.
                std::copy(from, from + bpp, to);
            }
        }
    }
    return true;
}

// The sides are 64-bit because the row count DecodeWithStb passes can be one more than an int
// holds.
Error Texture2D::TooLarge(std::int64_t width, std::int64_t height) {
    return Error{"too large: " + std::to_string(width) + " x " + std::to_string(height) + " pixels (at most " +
                 std::to_string(kMaxSize) + " a side)"};
}

// The flag makes the loading, resizing and reading methods refuse from now on; width and height
// keep their last values.
void Texture2D::Destroy() {
    m_Destroyed = true;
    if (m_GivenNativeName != 0) NativeTextures::Remove(m_GivenNativeName);
    m_Gpu.Release();
    m_Pixels.clear();
    // clear alone keeps the capacity, so the memory is asked back separately.
    m_Pixels.shrink_to_fit();
}

ErrorOr<std::shared_ptr<Texture2D>> TextureFromFileBytes(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 8> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static constexpr std::array<std::uint8_t, 3> jpeg{0xFF, 0xD8, 0xFF};
    static constexpr std::array<std::uint8_t, 2> bmp{'B', 'M'};
    if (StartsWith(bytes, png)) return PngDecoder::Decode(bytes);
    if (StartsWith(bytes, jpeg)) return DecodeWithStb(bytes, "JPEG");
    if (StartsWith(bytes, bmp)) {
        // Only the verdict of the header check is used; stb parses the bytes again from the start.
        ErrorOr<BmpHeader> header = BmpHeader::Read(bytes);
        if (!header) return Error{header.error()};
        return DecodeWithStb(bytes, "BMP");
    }
    // Only the three formats the engine reads; stb would take more.
    return Error{"not a PNG, JPEG or BMP file"};
}

}  // namespace Engine
