/*
 * Checks how the encoding of subtitle bytes is guessed and how the bytes are then turned into
 * UTF-8 text. The detector tests go from the narrowest step to the widest: marks at the start,
 * byte heuristics, single sequences, then whole streams and files with a default for undecided
 * input. The decoding tests feed the same text in different encodings and expect identical UTF-8,
 * and the last one joins both halves by reading files whose encoding must first be found.
 */
#include "media/subtitles/TextFileEncodingDetector.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "media/subtitles/TextDecoding.h"
#include "support/TempFolder.h"

namespace NimboTest {
namespace {

using Nimbo::TextDecoding;
using Nimbo::TextEncoding;
using Nimbo::TextFileEncodingDetector;

// Copies the whole view, so zero bytes inside a std::string are kept, whereas a plain C string
// ends at its first zero.
std::vector<uint8_t> DetectorBytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(TextFileEncodingDetector, ByteOrderMarksNameTheirEncodings) {
    const struct {
        const char* bytes;
        // Given explicitly because several rows contain zero bytes, at which a length taken from
        // the C string would stop.
        size_t size;
        std::optional<TextEncoding> encoding;
    } cases[] = {
        {"\xFF", 1, std::nullopt},
        {"\xFF\xFE", 2, TextEncoding::UTF16LE},
        {"\xFF\xFE\x00", 3, TextEncoding::UTF16LE},
        {"\xFF\xFE\x00\x00", 4, TextEncoding::UTF32LE},
        {"\xFF\xFE\x41\x00", 4, TextEncoding::UTF16LE},
        {"\xFE\xFF\x00\x41", 4, TextEncoding::UTF16BE},
        {"\x2B\x2F\x76", 3, TextEncoding::UTF7},
        {"\xEF\xBB", 2, std::nullopt},
        {"\xEF\xBB\xBF", 3, TextEncoding::UTF8},
        {"\xEF\xBB\xBF\x31\x0D", 5, TextEncoding::UTF8},
        {"1\r\n", 3, std::nullopt},
        {"1\r\n2", 4, TextEncoding::GB2312},
        {"1\n00", 4, std::nullopt},
        {"\x00\x00\xFE\xFF", 4, TextEncoding::UTF32BE},
        {"abcd", 4, std::nullopt},
    };
    // The rows fix precedence and minimum lengths. FF FE alone is UTF-16LE, but with 00 00 after
    // it the longer UTF-32LE mark wins. '1' and CR count as GB2312 only from four bytes on, so
    // "1\r\n" gives nothing and "1\r\n2" gives GB2312.
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes(c.bytes, c.bytes + c.size);
        EXPECT_EQ(TextFileEncodingDetector::DetectBOMBytes(bytes), c.encoding) << testing::PrintToString(bytes);
    }
}

TEST(TextFileEncodingDetector, OneAndCarriageReturnAreGb2312OnlyWhenTheTextCannotBeUtf8) {
    const std::string ascii = "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n";
    const std::string utf8 = "1\r\n00:00:01,000 --> 00:00:02,000\r\nCaf\xC3\xA9\r\n";
    // C4 opens a two-byte UTF-8 sequence, but E3 is no continuation byte, so this text cannot be
    // UTF-8 and the '1', CR start decides for GB2312.
    const std::string gb2312 = "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xC4\xE3\xBA\xC3\r\n";
    const struct {
        const std::string* text;
        TextEncoding encoding;
    } cases[] = {
        {&ascii, TextEncoding::UTF16BE},  // nothing found: the default
        {&utf8, TextEncoding::UTF8},
        {&gb2312, TextEncoding::GB2312},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = DetectorBytes(*c.text);
        // UTF16BE is the default because none of the three texts could be detected as it, so
        // seeing it proves that nothing was found.
        EXPECT_EQ(TextFileEncodingDetector::DetectTextByteArrayEncoding(bytes, TextEncoding::UTF16BE), c.encoding)
            << *c.text;
        std::istringstream stream(*c.text);
        const auto answer = TextFileEncodingDetector::DetectTextFileEncoding(&stream, TextEncoding::UTF16BE, 65536);
        ASSERT_TRUE(answer.ok());
        EXPECT_EQ(answer.value(), c.encoding) << *c.text;
    }
    // A sample that cuts a UTF-8 sequence at its end is still UTF-8 text.
    std::istringstream cut(utf8);
    // The text ends in C3 A9 CR LF. Sampling three bytes less drops A9, CR and LF and leaves the
    // lead byte C3 as the last one.
    const auto answer = TextFileEncodingDetector::DetectTextFileEncoding(&cut, TextEncoding::UTF16BE,
                                                                         static_cast<int64_t>(utf8.size()) - 3);
    ASSERT_TRUE(answer.ok());
    // Rules out GB2312 alone; the detector may answer either UTF-8 or the default here.
    EXPECT_NE(answer.value(), TextEncoding::GB2312);
}

TEST(TextFileEncodingDetector, HeuristicsFindUtf16ByZerosAndUtf8BySuspiciousSequences) {
    const std::string utf16le("1\0\n\0H\0i\0", 8);
    // An octal escape takes at most three digits, so "\000" followed by '1' is two bytes. With the
    // shorter "\01" the zero and the digit would merge into one byte.
    const std::string utf16be("\0001\0\n\0H\0i", 8);
    const struct {
        std::string text;
        std::optional<TextEncoding> encoding;
    } cases[] = {
        {utf16le, TextEncoding::UTF16LE},
        {utf16be, TextEncoding::UTF16BE},
        {"Caf\xC3\xA9 au lait", TextEncoding::UTF8},
        {"\xE2\x80\x99", TextEncoding::UTF8},  // only a suspicious sequence
        {"1\n00:00:01,000\nHello\n", std::nullopt},
        {"Caf\xC3\xA9\x01", std::nullopt},  // a control byte
        {"Caf\xC3\xA9\x7F", std::nullopt},
        {"", std::nullopt},
    };
    // The two UTF-16 rows differ just in whether the zeros stand at odd or even offsets. Plain
    // ASCII stays undecided, and one control byte or 7F cancels the UTF-8 answer that
    // "Caf\xC3\xA9" would otherwise get.
    for (const auto& c : cases) {
        EXPECT_EQ(TextFileEncodingDetector::DetectUnicodeInByteSampleByHeuristics(DetectorBytes(c.text)), c.encoding)
            << testing::PrintToString(c.text);
    }
}

TEST(TextFileEncodingDetector, SuspiciousSequencesLieWhollyInsideTheSample) {
    const struct {
        const char* bytes;
        int64_t position;
        // Bytes in the sequence, or 0 when none starts at the position. Well-formed is not enough:
        // C2 81 counts, C2 82 does not.
        int length;
    } cases[] = {
        {"a\xC3", 1, 0},        {"\xC3\xA9", 0, 2},     {"\xC3\x41", 0, 0}, {"\xC2\x81", 0, 2},
        {"\xC2\x82", 0, 0},     {"\xC2\xBF", 0, 2},     {"\xC5\x92", 0, 2}, {"\xC6\x92", 0, 2},
        {"\xCB\x9C", 0, 2},     {"\xE2\x80\x99", 0, 3}, {"\xE2\x80", 0, 0}, {"\xE2\x82\xAC", 0, 3},
        {"\xE2\x84\xA2", 0, 3}, {"\xE2\x84\xA3", 0, 0}, {"\xC3\xA9", 5, 0},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = DetectorBytes(c.bytes);
        // A sequence cut by the end of the sample gives 0, as E2 80 does, and so does a position
        // past the end, such as 5 in two bytes.
        EXPECT_EQ(TextFileEncodingDetector::DetectSuspiciousUTF8SequenceLength(bytes, c.position), c.length)
            << testing::PrintToString(bytes) << " at " << c.position;
    }
    // Kept as int so that a failure prints a number and not a raw character. Together the two
    // lists pin the edges: 32 and 126 are in, 31 and 127 are out.
    for (const int value : {9, 10, 13, 32, 126}) {
        EXPECT_TRUE(TextFileEncodingDetector::IsCommonUSASCIIByte(static_cast<uint8_t>(value))) << value;
    }
    for (const int value : {0, 8, 11, 31, 127, 200}) {
        EXPECT_FALSE(TextFileEncodingDetector::IsCommonUSASCIIByte(static_cast<uint8_t>(value))) << value;
    }
}

TEST(TextFileEncodingDetector, StreamFormRestoresThePositionAndRefusesBadStreams) {
    std::istringstream stream("\xEF\xBB\xBFHello");
    // Starts beyond the three-byte mark. UTF-8 can still be found only if detection goes back to
    // the beginning, and the position must be 4 again afterwards.
    stream.seekg(4);
    const auto answer = TextFileEncodingDetector::DetectTextFileEncoding(&stream, TextEncoding::GB2312, 65536);
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer.value(), TextEncoding::UTF8);
    EXPECT_EQ(stream.tellg(), 4);

    const auto missing = TextFileEncodingDetector::DetectTextFileEncoding(nullptr, TextEncoding::UTF8, 65536);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "Must provide a valid Filestream! (InputFileStream)");
    std::istringstream spent("");
    // Reading from an empty stream sets its end and fail flags, which makes it unreadable for the
    // detector.
    spent.get();
    const auto unreadable = TextFileEncodingDetector::DetectTextFileEncoding(&spent, TextEncoding::UTF8, 65536);
    ASSERT_FALSE(unreadable.ok());
    EXPECT_EQ(unreadable.error(), "Provided file stream is not readable! (InputFileStream)");

    const TempFolder folder;
    // A file that cannot be opened is an error; the default stands in just for text that was read
    // but left undecided.
    EXPECT_FALSE(TextFileEncodingDetector::DetectTextFileEncoding(folder.File("none.srt"), TextEncoding::UTF8).ok());
    folder.Write("plain.srt", "1\n00:00:01,000 --> 00:00:02,000\nHi\n");
    const auto plain = TextFileEncodingDetector::DetectTextFileEncoding(folder.File("plain.srt"), TextEncoding::UTF7);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.value(), TextEncoding::UTF7);
}

TEST(TextDecoding, DecodesEveryEncodingWithoutItsMark) {
    const struct {
        TextEncoding encoding;
        std::string bytes;
    } cases[] = {
        {TextEncoding::UTF8, "\xC3\xA9\xE4\xBD\xA0"},
        {TextEncoding::UTF8, "\xEF\xBB\xBF\xC3\xA9\xE4\xBD\xA0"},
        {TextEncoding::UTF16LE, std::string("\xE9\x00\x60\x4F", 4)},
        {TextEncoding::UTF16LE, std::string("\xFF\xFE\xE9\x00\x60\x4F", 6)},
        {TextEncoding::UTF16BE, std::string("\x00\xE9\x4F\x60", 4)},
        {TextEncoding::UTF32LE, std::string("\xFF\xFE\x00\x00\xE9\x00\x00\x00\x60\x4F\x00\x00", 12)},
        {TextEncoding::UTF32BE, std::string("\x00\x00\x00\xE9\x00\x00\x4F\x60", 8)},
        {TextEncoding::UTF7, "+AOlPYA-"},
        {TextEncoding::GB2312, "\xA8\xA6\xC4\xE3"},
    };
    // The rows are U+00E9 and U+4F60 throughout, with and without a mark, so one expected string
    // serves them and a mark left in the output would show.
    for (const auto& c : cases) {
        const auto text = TextDecoding::Decode(c.bytes, c.encoding);
        ASSERT_TRUE(text.ok()) << text.error();
        EXPECT_EQ(text.value(), "\xC3\xA9\xE4\xBD\xA0") << Engine::EnumToString(c.encoding);
    }
    // The literal is split because a hex escape would otherwise take the 'b' as a further digit.
    // The lone FF becomes U+FFFD, and decoding still succeeds with its neighbours intact.
    const auto broken = TextDecoding::Decode("a\xFF"
                                             "b",
                                             TextEncoding::UTF8);
    ASSERT_TRUE(broken.ok());
    EXPECT_EQ(broken.value(), "a\xEF\xBF\xBD"
                              "b");
}

TEST(TextDecoding, ReadsAFileInTheEncodingItIsFoundIn) {
    const TempFolder folder;
    folder.Write("bom.srt", std::string("\xFF\xFE"
                                        "1\x00\r\x00\n\x00",
                                        8));
    folder.Write("nomark.srt", std::string("1\x00\n\x00\xE9\x00\n\x00", 8));
    folder.Write("gb.srt", "1\r\n\xC4\xE3\r\n");
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"bom.srt", "1\r\n"}, {"nomark.srt", "1\n\xC3\xA9\n"}, {"gb.srt", "1\r\n\xE4\xBD\xA0\r\n"}};
    // The three files take different routes: a mark, zeros at odd offsets, and '1' plus CR with
    // bytes that are not UTF-8. The UTF-8 default would garble them, so a correct text proves the
    // detection was used.
    for (const auto& c : cases) {
        const auto text = TextDecoding::ReadAllText(folder.File(c.name), TextEncoding::UTF8);
        ASSERT_TRUE(text.ok()) << text.error();
        EXPECT_EQ(text.value(), c.text) << c.name;
    }
    EXPECT_FALSE(TextDecoding::ReadAllText(folder.File("missing.srt"), TextEncoding::UTF8).ok());
}

}  // namespace
}  // namespace NimboTest
