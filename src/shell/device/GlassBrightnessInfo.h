#pragma once

#include "shell/device/IBrightnessInfo.h"

namespace Nimbo {

// The glasses' brightness through the Android side, whose levels run from
// 10 to 100: level = value × 90 + 10, truncated, the value first clamped to
// 0..1 (not a number counts as 0). A Java failure reaches the caller.
class GlassBrightnessInfo : public IBrightnessInfo {
public:
    static constexpr int kMinLevel = 10;
    static constexpr int kLevelRange = 90;

    float Brightness() override;
    void SetBrightness(float value) override;
};

}  // namespace Nimbo
