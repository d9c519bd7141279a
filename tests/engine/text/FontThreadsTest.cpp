#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/text/Font.h"
#include "support/BundleFiles.h"

namespace Engine {
namespace {

// What one thread makes of a font: its shaped advances, character advances
// and glyph places, over and over.
std::vector<float> Measure(const Font& font, const std::u32string& line) {
    std::vector<float> seen;
    std::vector<ShapedGlyph> glyphs;
    for (int round = 0; round < 20; ++round) {
        font.Shape(line, 20 + round % 3, FontStyle::Normal, glyphs);
        for (const ShapedGlyph& glyph : glyphs) {
            seen.push_back(glyph.advance);
            GlyphImage image;
            if (font.RequestGlyph(glyph.glyph, 20 + round % 3, FontStyle::Bold, image))
                seen.push_back(static_cast<float>(image.position.x * 10000 + image.position.y));
        }
        CharacterInfo info;
        for (char32_t c : line)
            seen.push_back(font.GetCharacterInfo(c, info, 20, FontStyle::Italic) ? info.advance : -1);
    }
    return seen;
}

TEST(Font, ThreadsMeasureAndDrawOneFontAlike) {
    const auto font = std::make_shared<const Font>("Shared", NimboTest::PackageDir() + "/" + Font::kDefaultFontFile);
    const std::u32string line = U"AVAV To \u4F60\u597D, \u8BBE\u7F6E Wi-Fi";
    std::vector<float> first;
    std::vector<float> second;
    std::thread other([&] { second = Measure(*font, line); });
    first = Measure(*font, line);
    other.join();
    EXPECT_EQ(first, second);
    EXPECT_EQ(Measure(*font, line), first);
}

}  // namespace
}  // namespace Engine
