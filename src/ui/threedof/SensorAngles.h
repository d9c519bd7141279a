#pragma once

#include <mutex>

#include <glm/vec3.hpp>

namespace VadevFramework {

// The angles the phone control keeps of the latest orientation sample: the
// phone's Euler angles (laserRotation) and the laser's angles made of them
// (localRotation). The sensor's thread writes both as one unit and the main
// thread reads them as one unit, so a read never mixes two samples.
class SensorAngles {
public:
    struct Sample {
        glm::vec3 laserRotation{0.0f};
        glm::vec3 localRotation{0.0f};
    };

    void Write(const Sample& sample) {
        std::lock_guard guard(m_Lock);
        m_Sample = sample;
    }
    Sample Read() const {
        std::lock_guard guard(m_Lock);
        return m_Sample;
    }

private:
    mutable std::mutex m_Lock;
    Sample m_Sample;
};

}  // namespace VadevFramework
