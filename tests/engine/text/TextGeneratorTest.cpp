/*
 * Checks UTF-8 decoding and encoding, then the layout that TextGenerator makes of a text, and last
 * the preferred width of a Text label. Expected numbers are built from the font's own advances
 * through Width and Advance, so the tests hold whatever the default font measures. Layout tests
 * call Populate and then read lines, characters and glyphs from the same generator. A new Populate
 * replaces those results, so each check must come before the next call.
 */
#include "engine/text/TextGenerator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// A width of 0 leaves the line unbounded. The height is fixed at 100, and positions count from the
// middle of the box, so its top edge lies at y = 50 in the tests below.
TextGenerationSettings Settings(int size, float width = 0) {
    TextGenerationSettings settings;
    settings.font = Font::Default();
    settings.fontSize = size;
    settings.generationExtents = {width, 100};
    return settings;
}

TEST(Utf8, DecodesWellFormedTextAndReplacesEachBadByte) {
    struct Case {
        std::string text;
        std::u32string points;
    } cases[] = {
        {"ab", U"ab"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", U"\u4F60\u597D"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\x80z", U"\uFFFDz"},                    // stray continuation byte
        {"\xE4\xBD", U"\uFFFD\uFFFD"},            // cut sequence
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
    };
    // Each byte that cannot be part of a valid sequence gives its own U+FFFD: the cut two-byte
    // piece yields two of them, the three surrogate bytes three.
    for (const Case& c : cases) {
        std::vector<char32_t> points = DecodeUtf8(c.text);
        EXPECT_EQ(std::u32string(points.begin(), points.end()), c.points) << c.text;
    }
    EXPECT_EQ(EncodeUtf8(U'\u4F60'), "\xE4\xBD\xA0");
    // 0x110000 is one past the last code point, so the replacement character's three bytes come
    // out instead.
    EXPECT_EQ(EncodeUtf8(0x110000), "\xEF\xBF\xBD");
}

// The width of `text` on one unbounded line at `size`.
float Width(std::string_view text, int size = 20) { return TextGenerator().GetPreferredWidth(text, Settings(size)); }

// The expectation inside the helper makes a missing glyph fail the test, rather than let an
// advance that was never filled in pass as a measurement.
float Advance(char32_t character, int size = 20, FontStyle style = FontStyle::Normal) {
    CharacterInfo info;
    EXPECT_TRUE(Font::Default()->GetCharacterInfo(character, info, size, style));
    return info.advance;
}

TEST(TextGenerator, PreferredWidthIsTheWidestLineTimesTheScale) {
    TextGenerator generator;
    TextGenerationSettings settings = Settings(20);
    const float a = Advance('a');
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("aaaa", settings), 4 * a);
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("aa\naaaa\na", settings), 4 * a);
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("", settings), 0);
    // The scale multiplies the finished width: four letters at scale 2 measure 8 advances.
    settings.scaleFactor = 2;
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("aaaa", settings), 8 * a);
}

TEST(TextGenerator, ShapedLinesCarryTheFontsKerning) {
    // The font kerns "AV" and "To" closer than their letters set apart.
    EXPECT_LT(Width("AV"), Advance('A') + Advance('V') - 0.5f);
    EXPECT_LT(Width("To"), Advance('T') + Advance('o') - 0.5f);
    TextGenerator generator;
    generator.Populate("AV", Settings(20));
    ASSERT_EQ(generator.characterCount(), 2);
    // Kerning is taken out of the width of the pair's first character. The next cursor then
    // follows from summing widths, and the sum over the line still equals the preferred width.
    EXPECT_LT(generator.characters()[0].charWidth, Advance('A'));
    EXPECT_FLOAT_EQ(generator.characters()[1].cursorPos.x - generator.characters()[0].cursorPos.x,
                    generator.characters()[0].charWidth);
    EXPECT_FLOAT_EQ(generator.characters()[0].charWidth + generator.characters()[1].charWidth, Width("AV"));
}

TEST(TextGenerator, WrapsAfterTheLastSpaceOrBeforeTheCharacterThatDoesNotFit) {
    TextGenerator generator;
    // A box that holds "aa " and half a letter more.
    const float box = Width("aa ") + Advance('a') / 2;
    generator.Populate("aa aa aa", Settings(20, box));
    ASSERT_EQ(generator.lineCount(), 3);
    // The space stays at the end of the line it breaks, so lines start at 0, 3 and 6 and all 8
    // characters are kept.
    EXPECT_EQ(generator.lines()[1].startCharIdx, 3);
    EXPECT_EQ(generator.lines()[2].startCharIdx, 6);
    EXPECT_EQ(generator.characterCount(), 8);
    // Index 3 opens the second line: x is the left edge, half a box left of the middle, and y is
    // the top, 50, less one line of 20.
    EXPECT_FLOAT_EQ(generator.characters()[3].cursorPos.x, -box / 2);
    EXPECT_FLOAT_EQ(generator.characters()[3].cursorPos.y, 50 - 20);

    // Four letters and a half: four to a line.
    const float four = Width("aaaa") + Advance('a') / 2;
    generator.Populate("aaaaaaaaa", Settings(20, four));
    // Nine letters without a space break as 4 + 4 + 1.
    ASSERT_EQ(generator.lineCount(), 3);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 4);

    // Ideographs break between any two: two and a half to a line.
    generator.Populate("\u4F60\u597D\u4E16\u754C\u4F60", Settings(20, Width("\u4F60\u597D") + 10));
    // Five ideographs break as 2 + 2 + 1, with no space needed between them.
    ASSERT_EQ(generator.lineCount(), 3);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 2);
    EXPECT_EQ(generator.lines()[2].startCharIdx, 4);

    // Real widths decide: "iiii" fits where "mmmm" does not.
    const float narrow = Width("iiii") + 1;
    generator.Populate("iiii", Settings(20, narrow));
    EXPECT_EQ(generator.lineCount(), 1);
    generator.Populate("mmmm", Settings(20, narrow));
    EXPECT_GT(generator.lineCount(), 1);

    // A box too narrow for one character still puts one on each line.
    generator.Populate("aaa", Settings(20, 5));
    EXPECT_EQ(generator.lineCount(), 3);

    // Overflow and a zero width never wrap; a line feed always breaks.
    TextGenerationSettings overflow = Settings(20, four);
    overflow.horizontalOverflow = HorizontalWrapMode::Overflow;
    generator.Populate("aaaaaaaaa\naa", overflow);
    EXPECT_EQ(generator.lineCount(), 2);
    // The line feed takes index 9 as a character of its own, so the second line starts at 10.
    EXPECT_EQ(generator.lines()[1].startCharIdx, 10);
    generator.Populate("", Settings(20, four));
    // Even empty text has one line, though it holds no characters.
    EXPECT_EQ(generator.lineCount(), 1);
    EXPECT_EQ(generator.characterCount(), 0);
}

TEST(TextGenerator, GlyphsSitOnTheBaselineOfTheirCharactersLine) {
    TextGenerator generator;
    generator.Populate("ab\nc", Settings(20, 0));
    ASSERT_EQ(generator.glyphs().size(), 3u);  // the line feed shapes no glyph
    const float baseline = 50 - Font::Default()->Ascent(20);
    for (size_t i = 0; i < 3; ++i) {
        const UIGlyphInfo& glyph = generator.glyphs()[i];
        // Glyphs and characters do not share indices once a line feed is present, so charIdx is
        // the way from one to the other: glyph 2 belongs to character 3.
        const UICharInfo& character = generator.characters()[static_cast<size_t>(glyph.charIdx)];
        EXPECT_NE(glyph.glyph, 0u);
        EXPECT_FLOAT_EQ(glyph.origin.x, character.cursorPos.x);
        // A character's cursor marks the top of its line, while a glyph's origin lies on the
        // baseline, one ascent lower.
        EXPECT_FLOAT_EQ(glyph.origin.y, character.cursorPos.y - Font::Default()->Ascent(20));
    }
    EXPECT_FLOAT_EQ(generator.glyphs()[0].origin.y, baseline);
    EXPECT_EQ(generator.glyphs()[2].charIdx, 3);
    EXPECT_FLOAT_EQ(generator.glyphs()[2].origin.y, baseline - 20);
}

class TextLabelTest : public NimboTest::EngineTest {};

TEST_F(TextLabelTest, PreferredWidthFollowsTheLabelsFontSizeAndStyle) {
    Text* text = GameObject::Create<RectTransform>("Label")->AddComponent<Text>();
    text->SetText("abc");
    text->SetFontSize(20);
    EXPECT_FLOAT_EQ(text->preferredWidth(), Width("abc"));
    text->SetFontSize(40);
    EXPECT_FLOAT_EQ(text->preferredWidth(), Width("abc", 40));
    // Bold adds a 24th of the size to each advance.
    text->SetFontStyle(FontStyle::Bold);
    // Three letters at size 40 gain 40 / 24 each, 5 in all.
    EXPECT_FLOAT_EQ(text->preferredWidth(), Width("abc", 40) + 3 * 40.0f / 24);
    text->SetFont(nullptr);
    // Setting a null font puts the default one in place, so font() still has something to return.
    EXPECT_EQ(text->font(), Font::Default());
}

}  // namespace
}  // namespace Engine
