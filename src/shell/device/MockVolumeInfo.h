#pragma once

#include "shell/device/IVolumeInfo.h"

namespace Nimbo {

// The volume off the device: the last value set is kept as it is (not as
// a step) and logged; 13 steps.
class MockVolumeInfo : public IVolumeInfo {
public:
    static constexpr float kMaxVolume = 13;

    float Volume() override { return m_Volume; }
    void SetVolume(float value) override;
    float MaxVolume() override { return kMaxVolume; }

private:
    float m_Volume = 0;
};

}  // namespace Nimbo
