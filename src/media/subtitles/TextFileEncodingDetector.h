#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>

#include "engine/base/ErrorOr.h"
#include "media/subtitles/TextEncoding.h"

namespace Nimbo {

// Decides the text encoding of a file before it is read: its byte-order
// mark, else what a sample of its bytes looks like (UTF-16 by the places of
// its zero bytes, UTF-8 by sequences typical of it), else the caller's
// default. Stateless; any thread.
class TextFileEncodingDetector {
public:
    TextFileEncodingDetector() = delete;

    // The bytes of a file the heuristics look at.
    static constexpr int64_t kHeuristicSampleSize = 65536;

    // Reads at most the first 4 bytes and a sample of kHeuristicSampleSize; an
    // error when the file cannot be opened.
    static Engine::ErrorOr<TextEncoding> DetectTextFileEncoding(const std::string& inputFilename,
                                                                TextEncoding defaultEncoding);
    // Leaves the stream at the position it had; an error for a missing,
    // unreadable or unseekable stream.
    static Engine::ErrorOr<TextEncoding> DetectTextFileEncoding(std::istream* inputFileStream,
                                                                TextEncoding defaultEncoding,
                                                                int64_t heuristicSampleSize);
    // The mark, then the heuristics on the whole array, then the default.
    static TextEncoding DetectTextByteArrayEncoding(std::span<const uint8_t> textData, TextEncoding defaultEncoding);

    // The encoding a byte-order mark at the start names. "1" and a carriage
    // return name GB2312; the callers above take that only for a sample that
    // is not valid UTF-8.
    static std::optional<TextEncoding> DetectBOMBytes(std::span<const uint8_t> bomBytes);
    static std::optional<TextEncoding> DetectUnicodeInByteSampleByHeuristics(std::span<const uint8_t> sampleBytes);
    // Tab, line feed, carriage return and 32 to 126.
    static bool IsCommonUSASCIIByte(uint8_t testByte);
    // The length of the sequence typical of UTF-8 text read as a single-byte
    // code page that starts at the position; 0 when none does.
    static int DetectSuspiciousUTF8SequenceLength(std::span<const uint8_t> sampleBytes, int64_t currentPos);
    // Whether the bytes are well-formed UTF-8; a sequence that the end cuts
    // counts as well-formed when `cut` is set (a sample of a longer file).
    static bool IsValidUTF8(std::span<const uint8_t> bytes, bool cut);

private:
    // The mark's answer, except GB2312 for a sample that is valid UTF-8.
    static std::optional<TextEncoding> MarkOfSample(std::span<const uint8_t> head, std::span<const uint8_t> sample,
                                                    bool cut);
};

}  // namespace Nimbo
