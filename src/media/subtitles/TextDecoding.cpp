/*
 * Turns the bytes of a text file into UTF-8 by way of an ICU string. ReadAllText first asks the
 * detector for the encoding, then reads the file whole and hands both results to Decode. The file
 * is thus accessed twice by its path, and a failure in either step is returned before any
 * decoding.
 */
#include "media/subtitles/TextDecoding.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <memory>

#include "engine/base/LocalFiles.h"
#include "media/subtitles/TextFileEncodingDetector.h"

namespace Nimbo {

namespace {

const char* TextDecodingConverterName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::UTF8: return "UTF-8";
        case TextEncoding::UTF16LE: return "UTF-16LE";
        case TextEncoding::UTF16BE: return "UTF-16BE";
        case TextEncoding::UTF32LE: return "UTF-32LE";
        case TextEncoding::UTF32BE: return "UTF-32BE";
        case TextEncoding::UTF7: return "UTF-7";
        case TextEncoding::GB2312: return "GB2312";
    }
    // Reached for a value outside the enumerators, which a cast can produce.
    return "UTF-8";
}

// Lets std::unique_ptr close the converter on every return path; it is not called for the null
// pointer of a failed open.
struct TextDecodingConverterClose {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

}  // namespace

Engine::ErrorOr<std::string> TextDecoding::Decode(std::string_view bytes, TextEncoding encoding) {
    const char* name = TextDecodingConverterName(encoding);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, TextDecodingConverterClose> converter(ucnv_open(name, &status));
    if (U_FAILURE(status)) {
        return Engine::Error{std::string("no text converter for ") + name + ": " + u_errorName(status)};
    }
    // ICU substitutes U+FFFD for bytes the encoding does not allow.
    const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), converter.get(), status);
    if (U_FAILURE(status)) {
        return Engine::Error{std::string("the text cannot be decoded as ") + name + ": " + u_errorName(status)};
    }
    std::string out;
    // A mark the converter passes through arrives as U+FEFF. One is cut, so EF BB BF 41 in UTF-8
    // becomes "A", while a second one would stay as text.
    if (!text.isEmpty() && text.charAt(0) == 0xFEFF) {
        text.tempSubString(1).toUTF8String(out);
    } else {
        text.toUTF8String(out);
    }
    return out;
}

Engine::ErrorOr<std::string> TextDecoding::ReadAllText(const std::string& path, TextEncoding defaultEncoding) {
    const Engine::ErrorOr<TextEncoding> encoding =
        TextFileEncodingDetector::DetectTextFileEncoding(path, defaultEncoding);
    if (!encoding) {
        return Engine::Error{encoding.error()};
    }
    Engine::ErrorOr<std::optional<std::string>> bytes = Engine::ReadWholeFile(path);
    if (!bytes) {
        return Engine::Error{bytes.error()};
    }
    // The detector has already opened this path, so this covers a file that has gone since then.
    if (!bytes.value()) {
        return Engine::Error{"Could not find the file " + path};
    }
    return Decode(*bytes.value(), encoding.value());
}

}  // namespace Nimbo
