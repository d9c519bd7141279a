#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The code points of a UTF-8 text. A byte that does not start a well-formed
// sequence (a stray continuation byte, a cut or overlong sequence, a
// surrogate, a value past U+10FFFF) reads as U+FFFD and the reading goes on
// with the next byte, so every text has a reading.
std::vector<char32_t> DecodeUtf8(std::string_view text);

// The UTF-8 form of one code point (U+FFFD for one that has none).
std::string EncodeUtf8(char32_t codePoint);

}  // namespace Engine
