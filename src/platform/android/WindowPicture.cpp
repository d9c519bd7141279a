#include "platform/android/WindowPicture.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/assets/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/Utf32.h"

namespace Platform {
namespace {

constexpr int kPictureBytes = 2;  // RGB565
constexpr int kFontBytes = 4;     // the glyph texture's RGBA32, coverage in alpha

std::uint16_t Rgb565(int r, int g, int b) {
    return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Blends white into the picture by the glyph's coverage.
void PutCoverage(std::vector<std::uint8_t>& pixels, int width, int x, int y, std::uint8_t coverage) {
    std::uint8_t* at = pixels.data() + (static_cast<std::size_t>(y) * width + x) * kPictureBytes;
    std::uint16_t old = 0;
    std::memcpy(&old, at, sizeof old);
    auto mix = [coverage](int channel, int full) { return channel + (full - channel) * coverage / 255; };
    const int r = mix(old >> 11, 31), g = mix((old >> 5) & 63, 63), b = mix(old & 31, 31);
    const auto blended = static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
    std::memcpy(at, &blended, sizeof blended);
}

// One line of text centred on x, its top at `top`.
void DrawLine(std::vector<std::uint8_t>& pixels, int width, int height, const std::string& text, int size, int top) {
    const std::shared_ptr<const Engine::Font>& font = Engine::Font::Default();
    const std::u32string line = Engine::ToUtf32(text);
    std::vector<Engine::ShapedGlyph> glyphs;
    font->Shape(line, size, Engine::FontStyle::Normal, glyphs);
    float lineWidth = 0;
    for (const Engine::ShapedGlyph& glyph : glyphs) lineWidth += glyph.advance;
    // A line wider than the picture (a long address) is drawn smaller to fit.
    const float fits = static_cast<float>(width) * 0.9f;
    if (lineWidth > fits && size > 8) {
        size = std::max(8, static_cast<int>(static_cast<float>(size) * fits / lineWidth));
        glyphs.clear();
        font->Shape(line, size, Engine::FontStyle::Normal, glyphs);
        lineWidth = 0;
        for (const Engine::ShapedGlyph& glyph : glyphs) lineWidth += glyph.advance;
    }
    float pen = (static_cast<float>(width) - lineWidth) / 2;
    const int baseline = top + static_cast<int>(font->Ascent(size));
    for (const Engine::ShapedGlyph& glyph : glyphs) {
        Engine::GlyphImage image;
        if (glyph.glyph != 0 && font->RequestGlyph(glyph.glyph, size, Engine::FontStyle::Normal, image)) {
            const Engine::Texture2D* atlas = font->texture();
            std::span<const std::uint8_t> source = atlas->GetRawTextureData();
            const int left = static_cast<int>(pen + glyph.offset.x) + image.bearing.x;
            const int glyphTop = baseline - static_cast<int>(glyph.offset.y) - image.bearing.y;
            for (int row = 0; row < image.size.y; ++row)
                for (int column = 0; column < image.size.x; ++column) {
                    const int x = left + column, y = glyphTop + row;
                    if (x < 0 || y < 0 || x >= width || y >= height) continue;
                    const std::size_t from = (static_cast<std::size_t>(image.position.y + row) * atlas->width() +
                                              static_cast<std::size_t>(image.position.x + column)) *
                                             kFontBytes;
                    if (from + 3 < source.size() && source[from + 3] != 0)
                        PutCoverage(pixels, width, x, y, source[from + 3]);
                }
        }
        pen += glyph.advance;
    }
}

}  // namespace

std::uint16_t WindowPicture::Ground(const std::string& package) {
    const std::size_t hash = std::hash<std::string>{}(package);
    // A darker colour of the package's own, so that white text reads on it.
    return Rgb565(40 + static_cast<int>(hash & 0x7f), 40 + static_cast<int>((hash >> 8) & 0x7f),
                  60 + static_cast<int>((hash >> 16) & 0x7f));
}

std::vector<std::uint8_t> WindowPicture::Draw(const std::string& package, int frame, int width, int height) {
    return DrawLines(package, {package, "frame " + std::to_string(frame)}, width, height);
}

std::vector<std::uint8_t> WindowPicture::DrawLines(const std::string& groundKey, const std::vector<std::string>& lines,
                                                   int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * kPictureBytes);
    const std::uint16_t ground = Ground(groundKey);
    for (std::size_t at = 0; at < pixels.size(); at += kPictureBytes) std::memcpy(&pixels[at], &ground, sizeof ground);
    const int size = std::clamp(std::min(width, height) / 9, 8, 96);
    // Two lines sit as the window's name and frame always did; more go on below.
    int top = height / 2 - size * 2;
    for (const std::string& line : lines) {
        DrawLine(pixels, width, height, line, size, top);
        top += size * 5 / 2;
    }
    return pixels;
}

}  // namespace Platform
