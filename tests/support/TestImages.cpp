#include "support/TestImages.h"

#include <stb/stb_image_write.h>

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <iterator>
#include <string>

namespace NimboTest {
namespace {

void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    auto* begin = static_cast<std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

}  // namespace

std::vector<std::uint8_t> PatternPixels(int width, int height, int channels) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(width * height * channels));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            pixels.push_back(static_cast<std::uint8_t>(x * 7));
            pixels.push_back(static_cast<std::uint8_t>(y * 5));
            pixels.push_back(static_cast<std::uint8_t>(x + y));
            if (channels == 4) pixels.push_back(200);
        }
    return pixels;
}

std::vector<std::uint8_t> EncodePng(int width, int height, int channels) {
    std::vector<std::uint8_t> bytes;
    auto pixels = PatternPixels(width, height, channels);
    stbi_write_png_to_func(&Append, &bytes, width, height, channels, pixels.data(), width * channels);
    return bytes;
}

std::vector<std::uint8_t> EncodeJpeg(int width, int height) {
    std::vector<std::uint8_t> bytes;
    auto pixels = PatternPixels(width, height, 3);
    stbi_write_jpg_to_func(&Append, &bytes, width, height, 3, pixels.data(), 95);
    return bytes;
}

std::vector<std::uint8_t> EncodeBmp(int width, int height) {
    std::vector<std::uint8_t> bytes;
    auto pixels = PatternPixels(width, height, 3);
    stbi_write_bmp_to_func(&Append, &bytes, width, height, 3, pixels.data());
    return bytes;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace NimboTest
