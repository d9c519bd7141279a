/*
 * Builds or loads audio files as byte vectors and checks what AudioClip::FromBytes makes of them:
 * name, frame count, rate, channels and length, or the text of the refusal. WAV files come from
 * WavBytes and are then altered at fixed header offsets with PutLittleEndian; Ogg and MP3 files
 * are read from the clips folder. In the WAV files made here the fmt body starts at byte 20 and
 * the audio at byte 44, and the altered offsets rely on that layout.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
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

// Grows the vector by the field's width first, because PutLittleEndian writes into bytes that
// already exist.
void AppendLittleEndian(Bytes& bytes, std::uint64_t value, int width) {
    bytes.resize(bytes.size() + static_cast<std::size_t>(width));
    PutLittleEndian(bytes, bytes.size() - static_cast<std::size_t>(width), value, width);
}

// An accepted file gives the word "accepted", so a missing refusal shows up as a plain text
// mismatch and error() is not asked of a good clip.
std::string ReasonOf(const Bytes& bytes) {
    auto clip = AudioClip::FromBytes("clip", bytes);
    return !clip.ok() ? clip.error() : "accepted";
}

// A clip file kept next to these tests: short mono tones at 16 kHz written by
// libsndfile's encoders.
Bytes ClipFile(const std::string& name) {
    // A file that cannot be opened gives an empty vector, which FromBytes refuses as an unknown
    // type.
    std::ifstream in(std::string(NIMBO_CLIPS_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(AudioClip, WavLengthComesFromItsHeader) {
    // Length is frames divided by frequency, whatever the channels and bits: 88200 / 44100 = 2
    // seconds in stereo. A frame holds one sample for each channel, so samples() does not grow
    // with the channel count. A file with no frames is still a valid clip, of length 0.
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

TEST(AudioClip, WavChunksBeforeTheDataAreSkipped) {
    // A float fmt chunk, then an odd-sized chunk with its pad byte, then the data.
    Bytes file;
    AppendTag(file, "RIFF");
    // The RIFF size is not known yet; it is filled in once the whole file has been put together.
    AppendLittleEndian(file, 0, 4);
    AppendTag(file, "WAVE");
    AppendTag(file, "fmt ");
    AppendLittleEndian(file, 16, 4);
    AppendLittleEndian(file, 3, 2);  // IEEE float
    AppendLittleEndian(file, 1, 2);
    // 1000 frames a second of 4 bytes each, hence 4000 bytes a second. The 4000 bytes of data
    // below are then 1000 frames, or 1 second.
    AppendLittleEndian(file, 1000, 4);
    AppendLittleEndian(file, 4000, 4);
    AppendLittleEndian(file, 4, 2);
    AppendLittleEndian(file, 32, 2);
    AppendTag(file, "LIST");
    // The size field says 3 while 4 bytes follow: RIFF pads odd chunks to an even length without
    // counting the pad. A reader that skipped only 3 bytes would miss the "data" tag.
    AppendLittleEndian(file, 3, 4);
    Append(file, Bytes{'a', 'b', 'c', 0});
    AppendTag(file, "data");
    AppendLittleEndian(file, 4000, 4);
    Append(file, Bytes(4000, 0));
    // The RIFF size leaves out the tag and the size field itself, 8 bytes.
    PutLittleEndian(file, 4, file.size() - 8, 4);

    auto clip = AudioClip::FromBytes("Tone", file);
    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_FLOAT_EQ(clip.value()->length(), 1.0f);
}

TEST(AudioClip, ExtensibleWavIsReadByItsSubFormat) {
    Bytes file = WavBytes(500, 1000, 1, 16);
    // Turn the 16-byte fmt chunk into a 40-byte extensible one.
    PutLittleEndian(file, 16, 40, 4);
    PutLittleEndian(file, 20, 0xFFFE, 2);
    Bytes extension{22, 0, 16, 0, 4, 0, 0, 0};  // extension size, valid bits, channel mask
    Append(extension, {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});  // sub-format: PCM
    // Byte 36 is the end of the 16-byte fmt body. The insertion adds 8 + 16 = 24 bytes, which
    // makes up the 40 written into the size field above.
    file.insert(file.begin() + 36, extension.begin(), extension.end());
    PutLittleEndian(file, 4, file.size() - 8, 4);
    auto clip = AudioClip::FromBytes("Beep", file);
    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_EQ(clip.value()->samples(), 500);

    // The sub-format starts 8 bytes into the extension, at 36 + 8 = 44.
    PutLittleEndian(file, 44, 0x55, 2);  // sub-format: MPEG layer 3, not for a WAV to hold
    EXPECT_EQ(ReasonOf(file), "File contains data in an unimplemented format.");
}

TEST(AudioClip, PipeWrittenWavIsReadWhole) {
    // A WAV written to a pipe cannot go back to fill in its sizes: they stay
    // placeholders, and the audio is what the file holds.
    for (const std::uint64_t placeholder : {0xFFFFFFFFu, 0x7FFFF000u, 0x7FFFFFFFu}) {
        Bytes file = WavBytes(8000, 8000, 1, 16);
        // Offset 4 holds the RIFF size and offset 40 the size of the data chunk. Both claim far
        // more than the 16000 bytes of audio present, so the frame count has to come from the real
        // end of the file.
        PutLittleEndian(file, 4, placeholder, 4);
        PutLittleEndian(file, 40, placeholder, 4);
        auto clip = AudioClip::FromBytes("Speech", file);
        ASSERT_TRUE(clip.ok()) << placeholder << ": " << clip.error();
        EXPECT_EQ(clip.value()->samples(), 8000) << placeholder;
        EXPECT_FLOAT_EQ(clip.value()->length(), 1.0f) << placeholder;
    }
}

TEST(AudioClip, WavCutShortKeepsTheFramesItHolds) {
    Bytes file = WavBytes(100);
    // Keeps the 44-byte header, which still announces 100 frames, and 56 bytes of audio. At one
    // byte a frame that leaves 56 frames.
    file.resize(44 + 56);
    auto clip = AudioClip::FromBytes("Cut", file);
    ASSERT_TRUE(clip.ok()) << clip.error();
    EXPECT_EQ(clip.value()->samples(), 56);
}

TEST(AudioClip, MalformedWavIsRefusedWithItsReason) {
    const Bytes good = WavBytes(100);
    // Returns a copy of the good file with one field overwritten, so each case below has a single
    // defect.
    auto with = [&good](std::size_t at, std::uint64_t value, int width) {
        Bytes bytes = good;
        PutLittleEndian(bytes, at, value, width);
        return bytes;
    };
    Bytes noData(good.begin(), good.begin() + 36);
    // The RIFF size is made to agree with the shorter file, 36 - 8 = 28, so that the absent data
    // chunk is the only thing wrong.
    PutLittleEndian(noData, 4, 28, 4);
    Bytes headerCut = good;
    headerCut.resize(40);  // the data chunk's header is half there
    PutLittleEndian(headerCut, 4, 32, 4);

    const std::string kNotAClip = "not a WAV, Ogg Vorbis or MP3 file";
    const std::string kShortFmt = "Error in WAV/W64/RF64 file. Short 'fmt ' chunk.";
    const std::string kNoData = "Error in WAV file. No 'data' chunk marker.";
    const std::string kIncomplete = "Internal error : SF_INFO struct incomplete.";
    // Offsets used with `with`: 0 and 8 are the RIFF and WAVE tags, 12 the fmt tag, 16 its size,
    // 20 the format code, 22 the channels, 24 the frequency and 34 the bits per sample. A tag plus
    // 1 changes its first letter, since that is the low byte: "RIFF" becomes "SIFF".
    const struct {
        Bytes bytes;
        std::string reason;
    } cases[] = {
        {Bytes(good.begin(), good.begin() + 11), kNotAClip},
        {with(0, 0x46464952 + 1, 4), kNotAClip},
        {with(8, 0x45564157 + 1, 4), kNotAClip},
        {with(16, 0xFFFFFFF0u, 4), kShortFmt},
        {with(16, 14, 4), kShortFmt},
        {headerCut, kNoData},
        {with(12, 0x6B6E756A, 4), kNoData},  // "junk" where "fmt " was
        {noData, kNoData},
        {with(20, 2, 2), "Error in ADPCM WAV file. Invalid bit width."},
        {with(22, 0, 2), "Channel count is zero."},
        {with(24, 0, 4), kIncomplete},
        {with(24, 0x80000000u, 4), kIncomplete},
        {with(34, 0, 2), "File contains data in an unimplemented format."},
    };
    for (const auto& c : cases) EXPECT_EQ(ReasonOf(c.bytes), c.reason);
}

TEST(AudioClip, OggVorbisAndMp3LengthsComeFromTheirStreams) {
    for (const char* name : {"tone.ogg", "tone.mp3"}) {
        auto clip = AudioClip::FromBytes("Music", ClipFile(name));
        ASSERT_TRUE(clip.ok()) << name << ": " << clip.error();
        // An MP3 holds whole blocks of samples, and 16000 is no multiple of their size, so the
        // exact count shows that the encoder's padding is left out.
        EXPECT_EQ(clip.value()->samples(), 16000) << name;
        EXPECT_FLOAT_EQ(clip.value()->length(), 1.0f) << name;
        EXPECT_EQ(clip.value()->channels(), 1) << name;
        EXPECT_EQ(clip.value()->frequency(), 16000) << name;
    }
}

TEST(AudioClip, ChainedOggCountsEveryLink) {
    // tone.ogg (16000 frames) followed by a second stream of 8000 frames.
    auto clip = AudioClip::FromBytes("Radio", ClipFile("chained.ogg"));
    ASSERT_TRUE(clip.ok()) << clip.error();
    // 16000 + 8000 frames at 16 kHz last 1.5 seconds; reading the first stream alone would give 1.
    EXPECT_EQ(clip.value()->samples(), 24000);
    EXPECT_FLOAT_EQ(clip.value()->length(), 1.5f);
}

TEST(AudioClip, MalformedOggIsRefusedWithItsReason) {
    const Bytes one = ClipFile("tone.ogg");
    const Bytes chain = ClipFile("chained.ogg");
    const std::string kMalformed = "Supported file format but file is malformed.";
    // The chain begins with tone.ogg, so one.size() is where its second link starts. Damage there
    // is reported with the link's number, counted from 1, and the whole file is refused although
    // the first link is intact.
    const struct {
        Bytes bytes;
        std::string reason;
    } cases[] = {
        {Bytes(one.begin(), one.begin() + 200), kMalformed},
        {Bytes(one.begin(), one.begin() + 2000), kMalformed},
        {Bytes(chain.begin(), chain.begin() + static_cast<long>(one.size()) + 100),
         "link 2 of the Ogg chain: " + kMalformed},
        {Bytes(chain.begin(), chain.end() - 1000), "link 2 of the Ogg chain: " + kMalformed},
    };
    for (const auto& c : cases) EXPECT_EQ(ReasonOf(c.bytes), c.reason);
}

TEST(AudioClip, UnknownOrEmptyFileIsRefused) {
    // A bare signature is not enough: the starts of an ID3 tag, an Ogg page and a RIFF header get
    // the same answer as an empty file or plain noise.
    for (const Bytes& bytes :
         {Bytes{}, Bytes{'I', 'D', '3', 4, 0, 0}, Bytes{'O', 'g', 'g', 'S'}, Bytes{'R', 'I', 'F', 'F'}, Bytes(100, 7)})
        EXPECT_EQ(ReasonOf(bytes), "not a WAV, Ogg Vorbis or MP3 file");
}

}  // namespace
}  // namespace Engine
