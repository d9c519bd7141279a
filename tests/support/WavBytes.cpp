/*
 * Lays out a WAV header by fixed offsets in front of zeroed sample data, and turns such bytes into
 * audio clips. PutLittleEndian also serves tests that change a field afterwards.
 */
#include "support/WavBytes.h"

#include <cmath>
#include <stdexcept>

namespace NimboTest {

// Overwrites in place and never grows the vector; a field that runs past the end makes at() throw.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value, int width) {
    // Shifting a 64-bit value by 64 or more is undefined, hence the limit of eight.
    for (int i = 0; i < width; ++i)
        bytes.at(at + static_cast<std::size_t>(i)) = i < 8 ? static_cast<std::uint8_t>(value >> (8 * i)) : 0;
}

std::vector<std::uint8_t> WavBytes(std::int64_t frames, int frequency, int channels, int bits) {
    // Samples take whole bytes: 12 bits need 2, so a stereo frame is 4 bytes.
    const int blockAlign = channels * ((bits + 7) / 8);
    const auto dataSize = static_cast<std::size_t>(frames * blockAlign);
    std::vector<std::uint8_t> bytes(44 + dataSize, 0);
    auto tag = [&bytes](std::size_t at, const char* text) {
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(text[i]);
    };
    tag(0, "RIFF");
    // Counts what follows this field: the 44-byte header less its first 8, plus the data.
    PutLittleEndian(bytes, 4, 36 + dataSize, 4);
    tag(8, "WAVE");
    tag(12, "fmt ");
    PutLittleEndian(bytes, 16, 16, 4);
    PutLittleEndian(bytes, 20, 1, 2);
    PutLittleEndian(bytes, 22, static_cast<std::uint64_t>(channels), 2);
    PutLittleEndian(bytes, 24, static_cast<std::uint64_t>(frequency), 4);
    PutLittleEndian(bytes, 28, static_cast<std::uint64_t>(frequency * blockAlign), 4);
    PutLittleEndian(bytes, 32, static_cast<std::uint64_t>(blockAlign), 2);
    PutLittleEndian(bytes, 34, static_cast<std::uint64_t>(bits), 2);
    tag(36, "data");
    PutLittleEndian(bytes, 40, dataSize, 4);
    return bytes;
}

std::shared_ptr<Engine::AudioClip> MakeClip(const std::string& name, double seconds) {
    // The default rate is 1000 frames a second, so one frame lasts a millisecond: 0.25 seconds
    // make 250 frames. Rounding keeps a product just under a whole number from losing a frame.
    auto clip = Engine::AudioClip::FromBytes(name, WavBytes(std::llround(seconds * 1000)));
    if (!clip.ok()) throw std::logic_error("test clip: " + clip.error());
    return clip.value();
}

}  // namespace NimboTest
