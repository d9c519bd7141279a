#include "engine/text/TextGenerator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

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
    for (const Case& c : cases) {
        std::vector<char32_t> points = DecodeUtf8(c.text);
        EXPECT_EQ(std::u32string(points.begin(), points.end()), c.points) << c.text;
    }
    EXPECT_EQ(EncodeUtf8(U'\u4F60'), "\xE4\xBD\xA0");
    EXPECT_EQ(EncodeUtf8(0x110000), "\xEF\xBF\xBD");
}

TEST(Font, AdvancesComeFromTheTableAtTheSizeAndStyle) {
    const Font& font = *Font::Default();
    CharacterInfo info;
    ASSERT_TRUE(font.GetCharacterInfo('a', info, 20, FontStyle::Normal));
    EXPECT_FLOAT_EQ(info.advance, 10);
    ASSERT_TRUE(font.GetCharacterInfo('a', info, 20, FontStyle::Bold));
    EXPECT_FLOAT_EQ(info.advance, 11);
    ASSERT_TRUE(font.GetCharacterInfo(U'\u4F60', info, 20, FontStyle::Italic));
    EXPECT_FLOAT_EQ(info.advance, 20);
    EXPECT_FALSE(font.GetCharacterInfo('\n', info, 20, FontStyle::Normal));
    EXPECT_EQ(info.advance, 0);
    EXPECT_FALSE(font.GetCharacterInfo('a', info, 0, FontStyle::Normal));
    EXPECT_FALSE(font.HasCharacter(0x7F));
}

TEST(TextGenerator, PreferredWidthIsTheWidestLineTimesTheScale) {
    TextGenerator generator;
    TextGenerationSettings settings = Settings(20);
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("aaaa", settings), 40);
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("aa\naaaa\na", settings), 40);
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("", settings), 0);
    settings.scaleFactor = 2;
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("aaaa", settings), 80);
}

TEST(TextGenerator, WrapsAfterTheLastSpaceOrBeforeTheCharacterThatDoesNotFit) {
    TextGenerator generator;
    // 'a' advances 10 at size 20; a box of 45 holds four.
    generator.Populate("aa aa aa", Settings(20, 45));
    ASSERT_EQ(generator.lineCount(), 3);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 3);
    EXPECT_EQ(generator.lines()[2].startCharIdx, 6);
    EXPECT_EQ(generator.characterCount(), 8);
    EXPECT_FLOAT_EQ(generator.characters()[3].cursorPos.x, -22.5f);
    EXPECT_FLOAT_EQ(generator.characters()[3].cursorPos.y, 50 - 20);

    generator.Populate("aaaaaaaaa", Settings(20, 45));
    ASSERT_EQ(generator.lineCount(), 3);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 4);

    // A box too narrow for one character still puts one on each line.
    generator.Populate("aaa", Settings(20, 5));
    EXPECT_EQ(generator.lineCount(), 3);

    // Overflow and a zero width never wrap; a line feed always breaks.
    TextGenerationSettings overflow = Settings(20, 45);
    overflow.horizontalOverflow = HorizontalWrapMode::Overflow;
    generator.Populate("aaaaaaaaa\naa", overflow);
    EXPECT_EQ(generator.lineCount(), 2);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 10);
    generator.Populate("", Settings(20, 45));
    EXPECT_EQ(generator.lineCount(), 1);
    EXPECT_EQ(generator.characterCount(), 0);
}

class TextLabelTest : public NimboTest::EngineTest {};

TEST_F(TextLabelTest, PreferredWidthFollowsTheLabelsFontSizeAndStyle) {
    Text* text = GameObject::Create<RectTransform>("Label")->AddComponent<Text>();
    text->SetText("abc");
    text->SetFontSize(20);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 30);
    text->SetFontStyle(FontStyle::Bold);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 33);
    text->SetFont(nullptr);
    EXPECT_EQ(text->font(), Font::Default());
}

}  // namespace
}  // namespace Engine
