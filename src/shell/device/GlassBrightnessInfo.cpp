/*
 * Converts between a 0..1 brightness and the Android side's integer levels.
 */
#include "shell/device/GlassBrightnessInfo.h"

#include <algorithm>
#include <cmath>

#include "shell/android/AndroidUtils.h"

namespace Nimbo {

float GlassBrightnessInfo::Brightness() {
    return static_cast<float>(AndroidUtils::GetBrightness() - kMinLevel) / kLevelRange;
}

void GlassBrightnessInfo::SetBrightness(float value) {
    // NaN is handled first because std::clamp would let it through and its conversion to int is
    // undefined.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    // A value of 0.5 gives level 55.
    AndroidUtils::SetBrightness(static_cast<int>(clamped * kLevelRange + kMinLevel));
}

}  // namespace Nimbo
