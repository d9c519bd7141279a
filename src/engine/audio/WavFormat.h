#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/AudioStreamInfo.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

// Reads the sound's shape from the header of a RIFF WAVE file with PCM or
// IEEE float samples (plain or in the extensible format): channels, sample
// rate and the number of sample frames in its data chunk. Every size the file
// states is checked against the bytes there are; a malformed or truncated
// header is refused with its reason. The samples themselves are not read.
ErrorOr<AudioStreamInfo> ReadWavInfo(std::span<const std::uint8_t> bytes);

}  // namespace Engine
