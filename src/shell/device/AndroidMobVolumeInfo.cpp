/*
 * Reports the volume as a share of the maximum and moves it by single steps.
 */
#include "shell/device/AndroidMobVolumeInfo.h"

#include "shell/android/AndroidUtils.h"

namespace Nimbo {

float AndroidMobVolumeInfo::MaxVolume() {
    // The value 1 doubles as the mark for "not asked yet".
    if (m_MaxVolume == 1) m_MaxVolume = AndroidUtils::GetMaxVolume();
    return static_cast<float>(m_MaxVolume);
}

float AndroidMobVolumeInfo::Volume() {
    // With a maximum of 15, a current volume of 6 reads as 0.4.
    const float max = MaxVolume();
    if (max <= 0) return 0;
    return static_cast<float>(AndroidUtils::GetCurrentVolume()) / max;
}

void AndroidMobVolumeInfo::SetVolume(float step) {
    if (step == -1)
        AndroidUtils::ReduceVolume();
    else if (step == 1)
        AndroidUtils::AddVolume();
}

}  // namespace Nimbo
