#pragma once

#include <mutex>

#include <glm/vec3.hpp>

namespace VadevFramework {

// The angles the phone control keeps of the latest orientation sample: the
// phone's Euler angles (laserRotation) and the laser's angles made of them
// (localRotation: 25° further down, plus the recentre's bias). The sensor's
// thread writes a sample, the main thread sets the bias and reads; each as
// one unit under one lock, so a read never mixes two samples.
class SensorAngles {
public:
    static constexpr float kTiltDown = 25;

    struct Sample {
        glm::vec3 laserRotation{0.0f};
        glm::vec3 localRotation{0.0f};
    };

    // The phone's Euler angles of a new sample, in degrees.
    void Write(glm::vec3 phoneAngles) {
        std::lock_guard guard(m_Lock);
        m_Sample.laserRotation = phoneAngles;
        m_Sample.localRotation = phoneAngles + glm::vec3(kTiltDown, 0, 0) + m_Bias;
    }
    Sample Read() const {
        std::lock_guard guard(m_Lock);
        return m_Sample;
    }
    void SetBias(glm::vec3 bias) {
        std::lock_guard guard(m_Lock);
        m_Bias = bias;
    }

private:
    mutable std::mutex m_Lock;
    Sample m_Sample;
    glm::vec3 m_Bias{0.0f};
};

}  // namespace VadevFramework
