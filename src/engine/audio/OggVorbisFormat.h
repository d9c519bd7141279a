#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/AudioStreamInfo.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

// Reads the sound's shape from an Ogg Vorbis file without decoding it: the
// channels and sample rate from the identification header on the first page,
// the number of sample frames from the last granule position of that stream.
// Every page is walked and its sizes checked against the bytes there are; a
// malformed or truncated file is refused with its reason. Page checksums are
// not verified.
ErrorOr<AudioStreamInfo> ReadOggVorbisInfo(std::span<const std::uint8_t> bytes);

}  // namespace Engine
