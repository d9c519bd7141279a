#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace NimboTest {

// The bytes of a PCM WAV file: the 44-byte header and `frames` silent sample
// frames. Header fields lie at fixed offsets (RIFF size 4, format 20,
// channels 22, rate 24, block align 32, bits 34, data size 40).
std::vector<std::uint8_t> WavBytes(std::int64_t frames, int frequency = 1000, int channels = 1, int bits = 8);

// A clip of `seconds` (whole milliseconds) made from such a file.
std::shared_ptr<Engine::AudioClip> MakeClip(const std::string& name, double seconds);

// Writes `value` little-endian into `bytes` at `at`, `width` bytes wide
// (bytes past the eighth are 0).
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value, int width);

}  // namespace NimboTest
