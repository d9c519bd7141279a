#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioStreamInfo.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

// A sound that audio sources play. The engine has no sound device: a clip
// carries only the shape of its sound (channels, sample rate, sample frames)
// and so its length, read from the header of the clip file. Immutable once
// made; shared like every asset.
class AudioClip : public Asset {
public:
    // A clip from the bytes of a clip file, WAV (PCM or IEEE float) or Ogg
    // Vorbis; refused with the reason when the file is neither or its header
    // is malformed or truncated.
    static ErrorOr<std::shared_ptr<AudioClip>> FromBytes(std::string name, std::span<const std::uint8_t> bytes);

    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(m_Info.samples) / m_Info.frequency); }
    std::int64_t samples() const { return m_Info.samples; }
    int channels() const { return m_Info.channels; }
    int frequency() const { return m_Info.frequency; }

private:
    explicit AudioClip(AudioStreamInfo info) : m_Info(info) {}

    AudioStreamInfo m_Info;
};

}  // namespace Engine
