#pragma once

#include "shell/device/IVolumeInfo.h"

namespace Nimbo {

// The phone's media volume through the Android side. The number of steps
// is asked once and kept (asked again while it reads 1). With no steps (a
// maximum of 0 or below) the volume reads 0. A Java failure reaches the
// caller.
class AndroidMobVolumeInfo : public IVolumeInfo {
public:
    float Volume() override;
    // −1 one step down, +1 one step up, anything else nothing.
    void SetVolume(float step) override;
    float MaxVolume() override;

private:
    int m_MaxVolume = 1;
};

}  // namespace Nimbo
