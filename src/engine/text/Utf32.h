#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A text as code points and back, for code that edits text by character
// (the text fields count positions in code points). Reads UTF-8 as
// DecodeUtf8 does: a byte that starts no well-formed sequence reads as
// U+FFFD.
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
// The number of code points of a UTF-8 text.
int CodePointCount(std::string_view text);

// Index conversions for peers that count a text in 16-bit units (Java):
// the code points of `text` that the first `index` units hold (a unit
// inside a pair counts its point as not reached), and the units that the
// first `index` code points take. Indices are clamped to the text.
int Utf16IndexToCodePoints(std::string_view text, int index);
int CodePointIndexToUtf16(std::string_view text, int index);

}  // namespace Engine
