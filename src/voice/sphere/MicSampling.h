#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"

namespace Nimbo {

// The microphone level that speeds up the sphere's idle loop. The shell
// does not sample the microphone: Volume keeps the value the sphere's
// template (or a caller) gives it, 0 by default. Main thread only.
class MicSampling : public Engine::MonoBehaviour {
public:
    MicSampling() = default;

    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }

private:
    float m_Volume = 0;
    std::shared_ptr<Engine::AudioClip> m_MicRecord;
    std::string m_Device;
};

}  // namespace Nimbo
