/*
 * Checks conversion between UTF-8 and UTF-32, and between code point and UTF-16 indices.
 */
#include "engine/text/Utf32.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Utf32, RoundTripsAndCountsCodePoints) {
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a é 中 😀
    EXPECT_EQ(ToUtf32(text), (std::u32string{U'a', U'\u00E9', U'\u4E2D', U'\U0001F600'}));
    EXPECT_EQ(ToUtf8(ToUtf32(text)), text);
    EXPECT_EQ(CodePointCount(text), 4);
    // The literal is split because a hex escape would swallow the following 'a' as another digit.
    EXPECT_EQ(ToUtf32("\xFF"
                      "a"),
              (std::u32string{0xFFFD, U'a'}));
}

TEST(Utf32, IndicesConvertBetweenCodePointsAndSixteenBitUnits) {
    const std::string text = "a\xF0\x9F\x98\x80"
                             "b";  // a 😀 b: 3 points, 4 units
    struct Case {
        int units;
        int points;
    };
    // Unit 2 falls inside the emoji's surrogate pair and rounds down to 1 point. Indices outside
    // the text clamp: 9 to 3, -1 to 0.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{9, 3}, Case{-1, 0}})
        EXPECT_EQ(Utf16IndexToCodePoints(text, c.units), c.points) << c.units;
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{3, 2}, Case{4, 3}, Case{4, 7}, Case{0, -2}})
        EXPECT_EQ(CodePointIndexToUtf16(text, c.points), c.units) << c.points;
}

}  // namespace
}  // namespace Engine
