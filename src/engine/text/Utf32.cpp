/*
 * Converts between UTF-8 and code points, and between code point and UTF-16 indices, by decoding
 * the whole text on each call and walking its points.
 */
#include "engine/text/Utf32.h"

#include "engine/text/Utf8.h"

namespace Engine {

std::u32string ToUtf32(std::string_view text) {
    const std::vector<char32_t> points = DecodeUtf8(text);
    return std::u32string(points.begin(), points.end());
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) out += EncodeUtf8(c);
    return out;
}

int CodePointCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

namespace {

int Utf16Units(char32_t c) { return c > 0xFFFF ? 2 : 1; }

}  // namespace

int Utf16IndexToCodePoints(std::string_view text, int index) {
    int points = 0;
    int units = 0;
    for (char32_t c : DecodeUtf8(text)) {
        units += Utf16Units(c);
        // A pair counts only when both its units fit: for a single character above U+FFFF, index 1
        // gives 0 and index 2 gives 1.
        if (units > index) break;
        ++points;
    }
    return points;
}

int CodePointIndexToUtf16(std::string_view text, int index) {
    int units = 0;
    int points = 0;
    for (char32_t c : DecodeUtf8(text)) {
        if (points >= index) break;
        units += Utf16Units(c);
        ++points;
    }
    return units;
}

}  // namespace Engine
