#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/text/TextGenerator.h"
#include "support/BundleFiles.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

float Advance(const Font& font, char32_t character, int size, FontStyle style = FontStyle::Normal) {
    CharacterInfo info;
    EXPECT_TRUE(font.GetCharacterInfo(character, info, size, style)) << static_cast<int>(character);
    return info.advance;
}

TEST(Font, AdvancesComeFromTheFontAtTheSizeAndStyle) {
    const Font& font = *Font::Default();
    const float a = Advance(font, 'a', 20);
    EXPECT_GT(a, 5);
    EXPECT_LT(a, 20);
    EXPECT_FLOAT_EQ(Advance(font, 'a', 40), 2 * a);  // unhinted: linear in the size
    EXPECT_FLOAT_EQ(Advance(font, 'a', 20, FontStyle::Bold), a + 20.0f / 24);
    EXPECT_FLOAT_EQ(Advance(font, 'a', 20, FontStyle::Italic), a);
    EXPECT_FLOAT_EQ(Advance(font, 'a', 20, FontStyle::BoldAndItalic), a + 20.0f / 24);
    // Letters differ by their shapes: wide ones advance more than narrow ones.
    EXPECT_GT(Advance(font, 'm', 20), 2 * Advance(font, 'i', 20));
    EXPECT_GT(Advance(font, 'W', 20), Advance(font, 'l', 20));
    // The Chinese of the language tables: ideographs take the em.
    for (char32_t ideograph : {U'\u4F60', U'\u8BBE', U'\u7F6E', U'\u3002'}) {
        EXPECT_TRUE(font.HasCharacter(ideograph));
        EXPECT_FLOAT_EQ(Advance(font, ideograph, 20), 20);
    }
}

TEST(Font, CharactersOutsideTheFontAdvanceNothing) {
    const Font& font = *Font::Default();
    CharacterInfo info;
    for (char32_t lacking : {U'\U0001F600', U'\uE000', U'\u0E01', U'\n', U'\t', U'\r', char32_t{0}, char32_t{0x7F}}) {
        EXPECT_FALSE(font.HasCharacter(lacking)) << static_cast<int>(lacking);
        EXPECT_FALSE(font.GetCharacterInfo(lacking, info, 20, FontStyle::Normal));
        EXPECT_EQ(info.advance, 0);
    }
    EXPECT_FALSE(font.GetCharacterInfo('a', info, 0, FontStyle::Normal));
    EXPECT_EQ(info.advance, 0);

    // In a shaped line such a character has a glyph 0 that moves the pen by nothing.
    std::vector<ShapedGlyph> glyphs;
    const std::u32string line = U"a\U0001F600b";
    font.Shape(line, 20, FontStyle::Normal, glyphs);
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[1].glyph, 0u);
    EXPECT_EQ(glyphs[1].advance, 0);
    EXPECT_EQ(glyphs[1].character, 1);
    EXPECT_FLOAT_EQ(glyphs[2].advance, Advance(font, 'b', 20));
}

TEST(Font, AMissingOrDamagedFileLogsOnceAndMeasuresNothing) {
    NimboTest::TempFolder folder;
    folder.Write("Broken.ttf", "not a font at all");
    for (const std::string& path : {folder.File("Missing.ttf"), folder.File("Broken.ttf")}) {
        NimboTest::LogCapture log;
        const auto font = std::make_shared<const Font>("Broken", path);
        ASSERT_EQ(log.Texts(LogType::Error).size(), 1u) << path;
        EXPECT_NE(log.Texts(LogType::Error)[0].find(path), std::string::npos);

        CharacterInfo info;
        EXPECT_FALSE(font->HasCharacter('a'));
        EXPECT_FALSE(font->GetCharacterInfo('a', info, 20, FontStyle::Normal));
        GlyphImage image;
        EXPECT_FALSE(font->RequestGlyph(1, 20, FontStyle::Normal, image));
        ASSERT_NE(font->texture(), nullptr);

        TextGenerationSettings settings;
        settings.font = font;
        settings.fontSize = 20;
        settings.generationExtents = {100, 100};
        TextGenerator generator;
        EXPECT_EQ(generator.GetPreferredWidth("abc", settings), 0);
        generator.Populate("ab c\nd", settings);
        EXPECT_EQ(generator.lineCount(), 2);
        EXPECT_EQ(generator.characterCount(), 6);
        EXPECT_EQ(log.Lines().size(), 1u);  // using it logs nothing more
    }
}

// A font of its own on the package's default font file, so that its texture starts empty.
std::shared_ptr<const Font> FreshFont() {
    return std::make_shared<const Font>("Fresh", NimboTest::PackageDir() + "/" + Font::kDefaultFontFile);
}

std::uint32_t GlyphOf(const Font& font, char32_t character) {
    std::vector<ShapedGlyph> glyphs;
    font.Shape(std::u32string(1, character), 20, FontStyle::Normal, glyphs);
    return glyphs.size() == 1 ? glyphs[0].glyph : 0;
}

// The alpha bytes of a glyph's rectangle in the texture.
std::vector<std::uint8_t> Coverage(const Font& font, const GlyphImage& image) {
    std::vector<std::uint8_t> alpha;
    const Texture2D& texture = *font.texture();
    for (int y = 0; y < image.size.y; ++y)
        for (int x = 0; x < image.size.x; ++x)
            alpha.push_back(texture.GetRawTextureData()[static_cast<size_t>(
                ((image.position.y + y) * texture.width() + image.position.x + x) * 4 + 3)]);
    return alpha;
}

struct TextureChanges {
    int count = 0;
    void OnChanged() { ++count; }
};

TEST(Font, EachGlyphIsDrawnOnceIntoTheTexture) {
    const auto font = FreshFont();
    const std::uint32_t a = GlyphOf(*font, 'a');
    GlyphImage first;
    ASSERT_TRUE(font->RequestGlyph(a, 20, FontStyle::Normal, first));
    EXPECT_EQ(font->glyphCount(), 1);
    const int applied = font->texture()->applyCount();
    EXPECT_GE(applied, 1);
    EXPECT_GT(first.size.x, 0);
    EXPECT_GT(first.size.y, 0);
    EXPECT_GT(first.bearing.y, 0);  // above the baseline
    std::vector<std::uint8_t> coverage = Coverage(*font, first);
    EXPECT_GT(*std::max_element(coverage.begin(), coverage.end()), 200);
    EXPECT_EQ(font->texture()->GetRawTextureData()[static_cast<size_t>(
                  (first.position.y * font->texture()->width() + first.position.x) * 4)],
              255);  // white: the colour comes from the vertices

    GlyphImage again;
    ASSERT_TRUE(font->RequestGlyph(a, 20, FontStyle::Normal, again));
    EXPECT_EQ(again.position, first.position);
    EXPECT_EQ(font->glyphCount(), 1);
    EXPECT_EQ(font->texture()->applyCount(), applied);

    // Another size or style is another picture; a space has none to place.
    GlyphImage other;
    ASSERT_TRUE(font->RequestGlyph(a, 40, FontStyle::Normal, other));
    EXPECT_GT(other.size.y, first.size.y);
    GlyphImage bold;
    ASSERT_TRUE(font->RequestGlyph(a, 40, FontStyle::Bold, bold));
    EXPECT_GT(bold.size.x, other.size.x);
    EXPECT_EQ(font->glyphCount(), 3);
    const int beforeSpace = font->texture()->applyCount();
    ASSERT_TRUE(font->RequestGlyph(GlyphOf(*font, ' '), 20, FontStyle::Normal, other));
    EXPECT_EQ(other.size, glm::ivec2(0));
    EXPECT_EQ(font->texture()->applyCount(), beforeSpace);
    EXPECT_FALSE(font->RequestGlyph(0, 20, FontStyle::Normal, other));
    EXPECT_FALSE(font->RequestGlyph(a, Font::kMaxPixelSize + 1, FontStyle::Normal, other));
}

TEST(Font, AFullTextureGrowsKeepingItsGlyphsAndTellsItsFollowers) {
    const auto font = FreshFont();
    TextureChanges changes;
    const auto callback = Delegate<void()>::Bind<&TextureChanges::OnChanged>(&changes);
    font->RegisterTextureChangedCallback(callback);
    font->RegisterTextureChangedCallback(callback);  // once only

    GlyphImage first;
    ASSERT_TRUE(font->RequestGlyph(GlyphOf(*font, 'g'), 60, FontStyle::Normal, first));
    const std::vector<std::uint8_t> coverage = Coverage(*font, first);
    const int width = font->texture()->width();
    const int height = font->texture()->height();
    char32_t ideograph = U'一';
    GlyphImage image;
    while (font->texture()->width() == width && font->texture()->height() == height)
        ASSERT_TRUE(font->RequestGlyph(GlyphOf(*font, ideograph++), 60, FontStyle::Normal, image));
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(font->texture()->width() * font->texture()->height(), 2 * width * height);
    EXPECT_EQ(font->textureRebuilds(), 0);
    GlyphImage again;
    ASSERT_TRUE(font->RequestGlyph(GlyphOf(*font, 'g'), 60, FontStyle::Normal, again));
    EXPECT_EQ(again.position, first.position);
    EXPECT_EQ(Coverage(*font, again), coverage);

    font->UnregisterTextureChangedCallback(callback);
    const int grown = font->texture()->width();
    while (font->texture()->width() == grown)
        ASSERT_TRUE(font->RequestGlyph(GlyphOf(*font, ideograph++), 60, FontStyle::Normal, image));
    EXPECT_EQ(changes.count, 1);
}

}  // namespace
}  // namespace Engine
