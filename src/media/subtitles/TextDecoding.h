#pragma once

#include <string>
#include <string_view>

#include "engine/base/ErrorOr.h"
#include "media/subtitles/TextEncoding.h"

namespace Nimbo {

// Text of the subtitle encodings as UTF-8 (through ICU's converters).
// Stateless; any thread.
class TextDecoding {
public:
    TextDecoding() = delete;

    // The bytes decoded, without a leading byte-order mark; bytes the
    // encoding does not allow become U+FFFD. An error only when no converter
    // for the encoding can be made.
    static Engine::ErrorOr<std::string> Decode(std::string_view bytes, TextEncoding encoding);
    // The whole file in the encoding TextFileEncodingDetector finds, with
    // `defaultEncoding` as its fallback; an error when it cannot be read.
    static Engine::ErrorOr<std::string> ReadAllText(const std::string& path, TextEncoding defaultEncoding);
};

}  // namespace Nimbo
