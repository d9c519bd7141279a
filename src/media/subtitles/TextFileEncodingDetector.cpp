/*
 * Determines a text's encoding from its bytes, in steps from strong to weak evidence: a byte-order
 * mark, then counts of zero bytes and of typical UTF-8 sequences, then the caller's default. The
 * GB2312 answer of the mark test is provisional and is dropped when the bytes are valid UTF-8. The
 * stream and the byte array entry points share these steps; the stream one reads from the start
 * wherever the stream stands, and goes back to the old position once it has an answer.
 */
#include "media/subtitles/TextFileEncodingDetector.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace Nimbo {

namespace {

bool EncodingDetectorFollows(std::span<const uint8_t> bytes, int64_t at, std::initializer_list<uint8_t> options) {
    // A position past the end gives false, so a sequence cut off by the end of the sample is not
    // counted.
    if (at >= static_cast<int64_t>(bytes.size())) {
        return false;
    }
    const uint8_t value = bytes[static_cast<size_t>(at)];
    return std::find(options.begin(), options.end(), value) != options.end();
}

bool EncodingDetectorInRange(std::span<const uint8_t> bytes, int64_t at, uint8_t low, uint8_t high) {
    return at < static_cast<int64_t>(bytes.size()) && bytes[static_cast<size_t>(at)] >= low &&
           bytes[static_cast<size_t>(at)] <= high;
}

// Reads up to `count` bytes from the start of the stream.
std::vector<uint8_t> EncodingDetectorReadHead(std::istream& stream, int64_t count) {
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<int64_t>(count, 0)));
    // A read that came up short leaves the fail bit set, and seekg does nothing while it is set,
    // so the state is cleared first.
    stream.clear();
    stream.seekg(0);
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Fewer bytes than asked for may have arrived; without the cut, the zeros the vector was
    // filled with would pass for UTF-16 evidence.
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    return bytes;
}

}  // namespace

Engine::ErrorOr<TextEncoding> TextFileEncodingDetector::DetectTextFileEncoding(const std::string& inputFilename,
                                                                               TextEncoding defaultEncoding) {
    std::ifstream file(inputFilename, std::ios::binary);
    if (!file) {
        return Engine::Error{"Could not open the file " + inputFilename};
    }
    return DetectTextFileEncoding(&file, defaultEncoding, kHeuristicSampleSize);
}

Engine::ErrorOr<TextEncoding> TextFileEncodingDetector::DetectTextFileEncoding(std::istream* inputFileStream,
                                                                               TextEncoding defaultEncoding,
                                                                               int64_t heuristicSampleSize) {
    if (inputFileStream == nullptr) {
        return Engine::Error{"Must provide a valid Filestream! (InputFileStream)"};
    }
    std::istream& stream = *inputFileStream;
    if (!stream.good()) {
        return Engine::Error{"Provided file stream is not readable! (InputFileStream)"};
    }
    const std::istream::pos_type position = stream.tellg();
    stream.seekg(0, std::ios::end);
    const std::istream::pos_type end = stream.tellg();
    if (position == std::istream::pos_type(-1) || end == std::istream::pos_type(-1)) {
        // The failed seek set error bits; the caller gets the stream back without them.
        stream.clear();
        return Engine::Error{"Provided file stream cannot seek! (InputFileStream)"};
    }
    const auto length = static_cast<int64_t>(end);
    // Four bytes are enough for the longest mark.
    const std::vector<uint8_t> head = EncodingDetectorReadHead(stream, std::min<int64_t>(length, 4));
    const int64_t sampleSize = std::min(length, heuristicSampleSize);
    std::optional<TextEncoding> answer = DetectBOMBytes(head);
    std::vector<uint8_t> sample;
    // Any other mark is final, so the larger sample is read only when there is no mark or when
    // GB2312 has to be confirmed.
    if (!answer || *answer == TextEncoding::GB2312) {
        sample = EncodingDetectorReadHead(stream, sampleSize);
        answer = MarkOfSample(head, sample, sampleSize < length);
        if (!answer) {
            answer = DetectUnicodeInByteSampleByHeuristics(sample);
        }
    }
    stream.clear();
    stream.seekg(position);
    return answer.value_or(defaultEncoding);
}

TextEncoding TextFileEncodingDetector::DetectTextByteArrayEncoding(std::span<const uint8_t> textData,
                                                                   TextEncoding defaultEncoding) {
    // The array is both head and sample and is complete, so a sequence broken off at its end makes
    // it invalid UTF-8.
    if (const std::optional<TextEncoding> mark = MarkOfSample(textData, textData, false)) {
        return *mark;
    }
    return DetectUnicodeInByteSampleByHeuristics(textData).value_or(defaultEncoding);
}

std::optional<TextEncoding> TextFileEncodingDetector::MarkOfSample(std::span<const uint8_t> head,
                                                                   std::span<const uint8_t> sample, bool cut) {
    const std::optional<TextEncoding> mark = DetectBOMBytes(head);
    // "1" and a carriage return start most SubRip files with Windows line
    // ends, in any encoding: it stands for GB2312 only when the bytes cannot be UTF-8.
    if (mark == TextEncoding::GB2312 && IsValidUTF8(sample, cut)) {
        return std::nullopt;
    }
    return mark;
}

std::optional<TextEncoding> TextFileEncodingDetector::DetectBOMBytes(std::span<const uint8_t> bomBytes) {
    const auto& b = bomBytes;
    if (b.size() < 2) {
        return std::nullopt;
    }
    if (b[0] == 0xFF && b[1] == 0xFE) {
        // The UTF-32LE mark begins with the UTF-16LE one, so the longer is tested first: FF FE 00
        // 00 is UTF32LE, FF FE 41 00 or a bare FF FE is UTF16LE.
        return b.size() >= 4 && b[2] == 0 && b[3] == 0 ? TextEncoding::UTF32LE : TextEncoding::UTF16LE;
    }
    if (b[0] == 0xFE && b[1] == 0xFF) {
        return TextEncoding::UTF16BE;
    }
    // The size checks rise step by step, so that a short input can still match a short mark and no
    // test reads past the end.
    if (b.size() < 3) {
        return std::nullopt;
    }
    if (b[0] == 0x2B && b[1] == 0x2F && b[2] == 0x76) {
        return TextEncoding::UTF7;
    }
    if (b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        return TextEncoding::UTF8;
    }
    if (b.size() < 4) {
        return std::nullopt;
    }
    // These are ordinary characters and not a mark, so the answer holds only after MarkOfSample
    // has checked the sample.
    if (b[0] == 0x31 && b[1] == 0x0D) {
        return TextEncoding::GB2312;
    }
    if (b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) {
        return TextEncoding::UTF32BE;
    }
    return std::nullopt;
}

bool TextFileEncodingDetector::IsCommonUSASCIIByte(uint8_t testByte) {
    return testByte == 0x09 || testByte == 0x0A || testByte == 0x0D || (testByte >= 0x20 && testByte <= 0x7E);
}

// Gives the length of a listed UTF-8 sequence that starts at currentPos, or 0. In UTF-8 an e with
// an acute accent is C3 A9 and gives 2. The list covers only part of UTF-8: a lead byte without a
// case, such as E4, gives 0 even in valid text.
int TextFileEncodingDetector::DetectSuspiciousUTF8SequenceLength(std::span<const uint8_t> sampleBytes,
                                                                 int64_t currentPos) {
    const auto& s = sampleBytes;
    if (currentPos < 0 || currentPos >= static_cast<int64_t>(s.size())) {
        return 0;
    }
    const int64_t p = currentPos;
    switch (s[static_cast<size_t>(p)]) {
        case 0xC2:
            return EncodingDetectorFollows(s, p + 1, {0x81, 0x8D, 0x8F, 0x90, 0x9D}) ||
                           EncodingDetectorInRange(s, p + 1, 0xA0, 0xBF)
                       ? 2
                       : 0;
        case 0xC3: return EncodingDetectorInRange(s, p + 1, 0x80, 0xBF) ? 2 : 0;
        case 0xC5: return EncodingDetectorFollows(s, p + 1, {0x92, 0x93, 0xA0, 0xA1, 0xB8, 0xBD, 0xBE}) ? 2 : 0;
        case 0xC6: return EncodingDetectorFollows(s, p + 1, {0x92}) ? 2 : 0;
        case 0xCB: return EncodingDetectorFollows(s, p + 1, {0x86, 0x9C}) ? 2 : 0;
        case 0xE2:
            if (EncodingDetectorFollows(s, p + 1, {0x80}) &&
                EncodingDetectorFollows(
                    s, p + 2,
                    {0x93, 0x94, 0x98, 0x99, 0x9A, 0x9C, 0x9D, 0x9E, 0xA0, 0xA1, 0xA2, 0xA6, 0xB0, 0xB9, 0xBA})) {
                return 3;
            }
            if ((EncodingDetectorFollows(s, p + 1, {0x82}) && EncodingDetectorFollows(s, p + 2, {0xAC})) ||
                (EncodingDetectorFollows(s, p + 1, {0x84}) && EncodingDetectorFollows(s, p + 2, {0xA2}))) {
                return 3;
            }
            return 0;
        default: return 0;
    }
}

std::optional<TextEncoding> TextFileEncodingDetector::DetectUnicodeInByteSampleByHeuristics(
    std::span<const uint8_t> sampleBytes) {
    const auto length = static_cast<double>(sampleBytes.size());
    if (sampleBytes.empty()) {
        return std::nullopt;
    }
    int64_t evenZeros = 0;
    int64_t oddZeros = 0;
    int64_t asciiBytes = 0;
    int64_t suspiciousSequences = 0;
    int64_t suspiciousBytes = 0;
    bool controlBytes = false;  // below 32 other than tab, line feed and carriage return, or 127
    int64_t skip = 0;
    for (size_t i = 0; i < sampleBytes.size(); ++i) {
        const uint8_t value = sampleBytes[i];
        // The parity of the offset tells the byte orders apart: "A" is 41 00 in UTF-16LE, with the
        // zero at an odd offset, and 00 41 in UTF-16BE, with it at an even one.
        if (value == 0) {
            (i % 2 == 0 ? evenZeros : oddZeros) += 1;
        }
        asciiBytes += IsCommonUSASCIIByte(value) ? 1 : 0;
        controlBytes =
            controlBytes || (value < 0x20 && value != 0x09 && value != 0x0A && value != 0x0D) || value == 0x7F;
        // The remaining bytes of a matched sequence still go through the counts above but cannot
        // start a sequence of their own.
        if (skip > 0) {
            --skip;
            continue;
        }
        const int sequence = DetectSuspiciousUTF8SequenceLength(sampleBytes, static_cast<int64_t>(i));
        if (sequence > 0) {
            ++suspiciousSequences;
            suspiciousBytes += sequence;
            skip = sequence - 1;
        }
    }
    // Each parity holds about half of the bytes, so doubling gives the share of zeros within it.
    // In 100 bytes, 40 zeros at odd offsets and none at even ones give 0.8 and 0, which means
    // UTF16LE.
    const double even = 2.0 * static_cast<double>(evenZeros) / length;
    const double odd = 2.0 * static_cast<double>(oddZeros) / length;
    if (even < 0.2 && odd > 0.6) {
        return TextEncoding::UTF16LE;
    }
    if (odd < 0.2 && even > 0.6) {
        return TextEncoding::UTF16BE;
    }
    // This has to follow the UTF-16 tests: a zero byte is itself a control byte, so testing
    // earlier would rule out UTF-16 text.
    if (controlBytes) {
        return std::nullopt;
    }
    // Asks for at least one sequence in 500000 bytes: one in a million gives 0.5 and is too few.
    // Plain ASCII has none, so it yields no answer and the default applies.
    const bool enough = static_cast<double>(suspiciousSequences) * 500000.0 / length >= 1.0;
    // Tested first below, as the divisor would be 0 when sequences fill the whole sample.
    // Otherwise 80 percent of the other bytes must be common ASCII: in 63 61 66 C3 A9 the sequence
    // takes 2 bytes and the other 3 are all ASCII, so the answer is UTF8.
    const bool allSuspicious = suspiciousBytes == static_cast<int64_t>(sampleBytes.size());
    if (enough &&
        (allSuspicious || static_cast<double>(asciiBytes) / (length - static_cast<double>(suspiciousBytes)) >= 0.8)) {
        return TextEncoding::UTF8;
    }
    return std::nullopt;
}

// Walks the bytes sequence by sequence; the lead byte sets the length and the range of the second
// byte. An empty input is valid.
bool TextFileEncodingDetector::IsValidUTF8(std::span<const uint8_t> bytes, bool cut) {
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t lead = bytes[i];
        size_t length = 0;
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a lower second byte would be an overlong form; after ED a higher one would
            // encode a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 a lower second byte would be an overlong form; after F4 a higher one would
            // pass U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // 80 to C1 and F5 to FF cannot start a sequence.
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if (i + k >= bytes.size()) {
                // A sample ending in E4 B8 passes when it was cut from a longer text and fails
                // when it is the whole text.
                return cut;  // the sample ends inside the sequence
            }
            const uint8_t next = bytes[i + k];
            // The narrowed range applies to the second byte alone; later ones may be anything from
            // 80 to BF.
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace Nimbo
