#pragma once

#include "shell/device/IVolumeInfo.h"

namespace Nimbo {

// The volume off the device, as the phone's back-end behaves: setting +1 or
// −1 moves the volume one of its 13 steps (at most to either end), any
// other value changes nothing; every set is logged with its value. The
// volume reads as the steps' share of the maximum.
class MockVolumeInfo : public IVolumeInfo {
public:
    static constexpr float kMaxVolume = 13;

    float Volume() override { return static_cast<float>(m_Steps) / kMaxVolume; }
    void SetVolume(float value) override;
    float MaxVolume() override { return kMaxVolume; }

private:
    int m_Steps = 0;
};

}  // namespace Nimbo
