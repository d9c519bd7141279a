#pragma once

#include <memory>

#include "engine/canvas/Text.h"
#include "shell/device/DeviceSlider.h"
#include "shell/device/IVolumeInfo.h"

namespace Nimbo {

// The media volume for the screens that show and change it, through the
// IVolumeInfo back-end resolved on first use (unregistered: reads 0, sets
// nothing). The device volume moves in whole steps: a slider moved toward a
// value moves it by as many steps as fit, and by one step when less than one
// fits. Texts show whole percent, halves rounded to even. Main thread only.
class SystemVolume {
public:
    SystemVolume() = delete;

    static float Value();
    // A step command: +1 up, −1 down.
    static void SetValue(float step);
    static float ValueStep();
    static void AddVolume(DeviceSlider audioSlider, Engine::Text* volumeValText);
    static void ReduceVolume(DeviceSlider audioSlider, Engine::Text* volumeValText);
    static void OnVolumeValChange(float val, DeviceSlider audioSlider, Engine::Text* volumeValText);
    static void SetVolume(DeviceSlider audioSlider, Engine::Text* volumeValText);
    static void SetAudioSliderValue(float val, DeviceSlider audioSlider);

    static void Reset() { m_VolumeInfo.reset(); }

private:
    static IVolumeInfo* Info();
    static inline std::shared_ptr<IVolumeInfo> m_VolumeInfo;
};

}  // namespace Nimbo
