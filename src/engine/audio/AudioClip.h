#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

// A sound that audio sources play. The engine has no sound device: a clip
// carries only the shape of its sound (channels, sample rate, sample frames)
// and so its length, which libsndfile reads from the clip file. Immutable once
// made; shared like every asset.
class AudioClip : public Asset {
public:
    // A clip from the bytes of a clip file: WAV, Ogg Vorbis (every link of a
    // chained file counted) or MP3. Refused with the reason when the file is
    // none of these or cannot be read.
    static ErrorOr<std::shared_ptr<AudioClip>> FromBytes(std::string name, std::span<const std::uint8_t> bytes);

    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(m_Samples) / m_Frequency); }
    std::int64_t samples() const { return m_Samples; }
    int channels() const { return m_Channels; }
    int frequency() const { return m_Frequency; }

private:
    AudioClip(int channels, int frequency, std::int64_t samples)
        : m_Channels(channels), m_Frequency(frequency), m_Samples(samples) {}

    int m_Channels;
    int m_Frequency;         // sample frames per second
    std::int64_t m_Samples;  // sample frames
};

}  // namespace Engine
