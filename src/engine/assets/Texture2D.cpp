#include "engine/assets/Texture2D.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <climits>

namespace Engine {
namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// Only the three formats the engine reads; stb would take more.
bool IsPngJpegOrBmp(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 8> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static constexpr std::array<std::uint8_t, 3> jpeg{0xFF, 0xD8, 0xFF};
    static constexpr std::array<std::uint8_t, 2> bmp{'B', 'M'};
    return StartsWith(bytes, png) || StartsWith(bytes, jpeg) || StartsWith(bytes, bmp);
}

}  // namespace

std::size_t BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::RGB24: return 3;
        case TextureFormat::RGBA32: return 4;
    }
    return 0;
}

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)), m_Format(format) {
    m_Pixels.resize(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * BytesPerPixel(format));
}

bool Texture2D::LoadRawTextureData(std::span<const std::uint8_t> data) {
    if (m_Destroyed || data.size() != m_Pixels.size()) return false;
    std::copy(data.begin(), data.end(), m_Pixels.begin());
    return true;
}

std::shared_ptr<Texture2D> Texture2D::FromRawTextureData(int width, int height, TextureFormat format,
                                                         std::vector<std::uint8_t>&& pixels) {
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(format))
        return nullptr;
    auto texture = std::make_shared<Texture2D>(1, 1, format);
    texture->m_Width = width;
    texture->m_Height = height;
    texture->m_Pixels = std::move(pixels);
    return texture;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    if (m_Destroyed || !IsPngJpegOrBmp(bytes) || bytes.size() > static_cast<std::size_t>(INT_MAX)) return false;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return false;
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) return false;
    const bool alpha = channels == 2 || channels == 4;
    const int wanted = alpha ? 4 : 3;
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, wanted);
    if (!pixels) return false;
    m_Width = width;
    m_Height = height;
    m_Format = alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    const std::size_t size =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(m_Format);
    m_Pixels.assign(pixels, pixels + size);
    stbi_image_free(pixels);
    return true;
}

void Texture2D::Destroy() {
    m_Destroyed = true;
    m_Pixels.clear();
    m_Pixels.shrink_to_fit();
}

std::shared_ptr<Texture2D> TextureFromFileBytes(std::span<const std::uint8_t> bytes) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

}  // namespace Engine
