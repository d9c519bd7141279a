#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/WavBytes.h"

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
using NimboTest::PutLittleEndian;
using NimboTest::WavBytes;

void Append(Bytes& bytes, const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

void AppendTag(Bytes& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(tag[i]));
}

void AppendLittleEndian(Bytes& bytes, std::uint64_t value, int width) {
    bytes.resize(bytes.size() + static_cast<std::size_t>(width));
    PutLittleEndian(bytes, bytes.size() - static_cast<std::size_t>(width), value, width);
}

std::string ReasonOf(const Bytes& bytes) {
    auto clip = AudioClip::FromBytes("clip", bytes);
    return !clip.ok() ? clip.error() : "accepted";
}

// One Ogg page holding `body` (under 255 * 255 bytes).
Bytes OggPage(std::uint8_t type, std::uint64_t granule, std::uint32_t serial, const Bytes& body) {
    Bytes page;
    AppendTag(page, "OggS");
    page.push_back(0);
    page.push_back(type);
    AppendLittleEndian(page, granule, 8);
    AppendLittleEndian(page, serial, 4);
    AppendLittleEndian(page, 0, 4);  // sequence
    AppendLittleEndian(page, 0, 4);  // checksum
    Bytes lacing(body.size() / 255, 255);
    lacing.push_back(static_cast<std::uint8_t>(body.size() % 255));
    page.push_back(static_cast<std::uint8_t>(lacing.size()));
    Append(page, lacing);
    Append(page, body);
    return page;
}

Bytes VorbisIdentification(int channels, std::uint32_t rate) {
    Bytes id{1, 'v', 'o', 'r', 'b', 'i', 's'};
    AppendLittleEndian(id, 0, 4);  // version
    id.push_back(static_cast<std::uint8_t>(channels));
    AppendLittleEndian(id, rate, 4);
    AppendLittleEndian(id, 0, 12);  // bit rates
    id.push_back(0xB8);             // block sizes
    id.push_back(1);                // framing
    return id;
}

constexpr std::uint8_t kBegin = 0x02;
constexpr std::uint8_t kEnd = 0x04;
constexpr std::uint32_t kSerial = 77;

// A 2-second stereo Vorbis stream at 48 kHz, with a second stream and a page
// that ends no packet mixed in.
Bytes OggVorbisFile() {
    Bytes file = OggPage(kBegin, 0, kSerial, VorbisIdentification(2, 48000));
    Append(file, OggPage(0, 0, kSerial, Bytes(300, 3)));  // comment and setup headers
    Append(file, OggPage(kBegin, 0, 5, Bytes(20, 1)));    // another stream
    Append(file, OggPage(0, 48000, kSerial, Bytes(400, 0)));
    Append(file, OggPage(0, ~std::uint64_t{0}, kSerial, Bytes(255, 0)));
    Append(file, OggPage(0, 500000, 5, Bytes(10, 0)));
    Append(file, OggPage(kEnd, 96000, kSerial, Bytes(100, 0)));
    return file;
}

TEST(AudioClip, WavLengthComesFromItsHeader) {
    const struct {
        std::int64_t frames;
        int frequency, channels, bits;
        float length;
    } cases[] = {
        {1000, 1000, 1, 8, 1.0f},
        {88200, 44100, 2, 16, 2.0f},
        {12000, 48000, 6, 24, 0.25f},
        {0, 8000, 1, 16, 0.0f},
    };
    for (const auto& c : cases) {
        auto clip = AudioClip::FromBytes("Download", WavBytes(c.frames, c.frequency, c.channels, c.bits));
        ASSERT_TRUE(clip.ok()) << clip.error();
        EXPECT_EQ(clip.value()->name(), "Download");
        EXPECT_FLOAT_EQ(clip.value()->length(), c.length);
        EXPECT_EQ(clip.value()->samples(), c.frames);
        EXPECT_EQ(clip.value()->frequency(), c.frequency);
        EXPECT_EQ(clip.value()->channels(), c.channels);
    }
}

TEST(AudioClip, WavChunksAreWalkedInAnyOrder) {
    // data before fmt, an odd-sized chunk with its pad byte between them.
    Bytes file;
    AppendTag(file, "RIFF");
    AppendLittleEndian(file, 0, 4);
    AppendTag(file, "WAVE");
    AppendTag(file, "data");
    AppendLittleEndian(file, 4000, 4);
    Append(file, Bytes(4000, 0));
    AppendTag(file, "LIST");
    AppendLittleEndian(file, 3, 4);
    Append(file, Bytes{'a', 'b', 'c', 0});
    AppendTag(file, "fmt ");
    AppendLittleEndian(file, 16, 4);
    AppendLittleEndian(file, 3, 2);  // IEEE float
    AppendLittleEndian(file, 1, 2);
    AppendLittleEndian(file, 1000, 4);
    AppendLittleEndian(file, 4000, 4);
    AppendLittleEndian(file, 4, 2);
    AppendLittleEndian(file, 32, 2);
    PutLittleEndian(file, 4, file.size() - 8, 4);

    auto clip = AudioClip::FromBytes("Tone", file);
    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_FLOAT_EQ(clip.value()->length(), 1.0f);
}

TEST(AudioClip, ExtensibleWavNeedsAPcmOrFloatSubFormat) {
    Bytes file = WavBytes(500);
    // Turn the 16-byte fmt chunk into a 40-byte extensible one.
    PutLittleEndian(file, 16, 40, 4);
    PutLittleEndian(file, 20, 0xFFFE, 2);
    Bytes extension(24, 0);
    PutLittleEndian(extension, 0, 22, 2);  // extension size
    PutLittleEndian(extension, 8, 1, 2);   // sub-format: PCM
    file.insert(file.begin() + 36, extension.begin(), extension.end());
    PutLittleEndian(file, 4, file.size() - 8, 4);
    EXPECT_EQ(ReasonOf(file), "accepted");

    PutLittleEndian(file, 44, 2, 2);  // sub-format: ADPCM
    EXPECT_EQ(ReasonOf(file), "unsupported sample format 2 (PCM or IEEE float only)");
}

TEST(AudioClip, MalformedWavIsRefusedWithItsReason) {
    const Bytes good = WavBytes(100);
    auto with = [&good](std::size_t at, std::uint64_t value, int width) {
        Bytes bytes = good;
        PutLittleEndian(bytes, at, value, width);
        return bytes;
    };
    auto cut = [&good](std::size_t size) { return Bytes(good.begin(), good.begin() + static_cast<long>(size)); };
    Bytes noData = cut(36);
    PutLittleEndian(noData, 4, 28, 4);
    Bytes noFmt = with(12, 0x6B6E756A, 4);  // "junk"
    Bytes headerCut = good;
    headerCut.resize(40);  // the data chunk's header is half there
    PutLittleEndian(headerCut, 4, 32, 4);

    const struct {
        Bytes bytes;
        std::string reason;
    } cases[] = {
        {cut(11), "too short for a RIFF header (11 bytes)"},
        {with(0, 0x46464952 + 1, 4), "not a WAV or Ogg Vorbis file"},
        {with(8, 0x45564157 + 1, 4), "not a WAVE file"},
        {cut(100), "truncated: the RIFF chunk ends at byte 144, the file has 100 bytes"},
        {with(40, 101, 4), "chunk at byte 36 runs past the end of the file"},
        {with(16, 0xFFFFFFF0u, 4), "chunk at byte 12 runs past the end of the file"},
        {headerCut, "truncated chunk header at byte 36"},
        {with(16, 14, 4), "fmt chunk too short (14 bytes)"},
        {with(20, 2, 2), "unsupported sample format 2 (PCM or IEEE float only)"},
        {with(22, 0, 2), "no channels"},
        {with(24, 0, 4), "bad sample rate 0"},
        {with(24, 0x80000000u, 4), "bad sample rate 2147483648"},
        {with(34, 0, 2), "0 bits per sample"},
        {with(32, 3, 2), "block align 3 does not match 1 channels of 8 bits"},
        {noFmt, "no fmt chunk"},
        {noData, "no data chunk"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReasonOf(c.bytes), c.reason);
}

TEST(AudioClip, OggVorbisLengthIsTheLastGranuleOfItsStream) {
    auto clip = AudioClip::FromBytes("Music", OggVorbisFile());
    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_FLOAT_EQ(clip.value()->length(), 2.0f);
    EXPECT_EQ(clip.value()->samples(), 96000);
    EXPECT_EQ(clip.value()->channels(), 2);
    EXPECT_EQ(clip.value()->frequency(), 48000);
}

TEST(AudioClip, MalformedOggIsRefusedWithItsReason) {
    const Bytes good = OggVorbisFile();
    const std::size_t second = OggPage(kBegin, 0, kSerial, VorbisIdentification(2, 48000)).size();
    auto with = [&good](std::size_t at, std::uint64_t value, int width) {
        Bytes bytes = good;
        PutLittleEndian(bytes, at, value, width);
        return bytes;
    };
    Bytes opus = OggPage(kBegin, 0, 1, Bytes{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd'});
    Bytes shortId = VorbisIdentification(2, 48000);
    shortId.resize(29);
    Bytes trailing = good;
    trailing.push_back(0);

    const struct {
        Bytes bytes;
        std::string reason;
    } cases[] = {
        {Bytes(good.begin(), good.end() - 1),
         "Ogg page at byte " + std::to_string(good.size() - 128) + " runs past the end of the file"},
        {Bytes(good.begin(), good.begin() + static_cast<long>(second) + 20),
         "truncated Ogg page header at byte " + std::to_string(second)},
        {trailing, "truncated Ogg page header at byte " + std::to_string(good.size())},
        {with(second, 0x5367674F + 1, 4), "no Ogg page at byte " + std::to_string(second)},
        {with(4, 1, 1), "unsupported Ogg version 1 at byte 0"},
        {with(5, 0, 1), "the first Ogg page begins no stream"},
        {opus, "not an Ogg Vorbis stream"},
        {OggPage(kBegin, 0, 1, shortId), "not an Ogg Vorbis stream"},
        {with(28 + 7, 1, 4), "unsupported Vorbis version 1"},
        {with(28 + 11, 0, 1), "no channels"},
        {with(28 + 12, 0, 4), "bad sample rate 0"},
        {with(good.size() - 128 + 6, 0x8000000000000000u, 8),
         "bad granule position at byte " + std::to_string(good.size() - 128)},
    };
    for (const auto& c : cases) EXPECT_EQ(ReasonOf(c.bytes), c.reason);
}

TEST(AudioClip, UnknownOrEmptyFileIsRefused) {
    EXPECT_EQ(ReasonOf({}), "not a WAV or Ogg Vorbis file");
    EXPECT_EQ(ReasonOf({'I', 'D', '3', 4, 0, 0}), "not a WAV or Ogg Vorbis file");
    EXPECT_EQ(ReasonOf({'O', 'g', 'g', 'S'}), "truncated Ogg page header at byte 0");
    EXPECT_EQ(ReasonOf({'R', 'I', 'F', 'F'}), "too short for a RIFF header (4 bytes)");
}

}  // namespace
}  // namespace Engine
