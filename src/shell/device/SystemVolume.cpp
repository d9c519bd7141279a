/*
 * Moves the volume by step commands and brings slider and text in line with what the back-end then
 * reports. AddVolume and ReduceVolume send one step and then call SetVolume, which reads the
 * volume again. A slider move is turned into a number of such steps.
 */
#include "shell/device/SystemVolume.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Container.h"

namespace Nimbo {

IVolumeInfo* SystemVolume::Info() {
    if (!m_VolumeInfo) m_VolumeInfo = VadevFramework::Container::Resolve<IVolumeInfo>();
    return m_VolumeInfo.get();
}

float SystemVolume::Value() { return Info() ? Info()->Volume() : 0.0f; }

void SystemVolume::SetValue(float step) {
    if (Info()) Info()->SetVolume(step);
}

// With 13 steps this is 1/13, about 0.077. The 1 returned without a back-end keeps the divisions
// by it defined.
float SystemVolume::ValueStep() { return Info() ? 1.0f / Info()->MaxVolume() : 1.0f; }

void SystemVolume::AddVolume(DeviceSlider audioSlider, Engine::Text* volumeValText) {
    SetValue(1);
    SetVolume(audioSlider, volumeValText);
}

void SystemVolume::ReduceVolume(DeviceSlider audioSlider, Engine::Text* volumeValText) {
    SetValue(-1);
    SetVolume(audioSlider, volumeValText);
}

void SystemVolume::OnVolumeValChange(float val, DeviceSlider audioSlider, Engine::Text*) {
    // A slider's value lies in 0..1; anything else would only ask for steps past the ends.
    if (std::isnan(val)) return;
    // NaN had to be turned away first: clamp lets it through, and converting it to long below is
    // undefined.
    const float d = std::clamp(val, 0.0f, 1.0f) - Value();
    const float s = ValueStep();
    if (std::fabs(d) < s) {
        if (d > 0) AddVolume(audioSlider, nullptr);
        if (d < 0) ReduceVolume(audioSlider, nullptr);
        return;
    }
    // At 5/13 (0.385) a slider moved to 0.6 gives 0.215 / 0.077 = 2.8, so two steps up; moved to
    // 0.2 it gives −2.4, so two steps down.
    const long n = static_cast<long>(std::trunc(d / s));
    for (long i = 0; i < n; ++i) AddVolume(audioSlider, nullptr);
    for (long i = 0; i > n; --i) ReduceVolume(audioSlider, nullptr);
}

void SystemVolume::SetVolume(DeviceSlider audioSlider, Engine::Text* volumeValText) {
    const float value = Value();
    SetAudioSliderValue(value, audioSlider);
    if (volumeValText) volumeValText->SetText(std::to_string(static_cast<long>(std::nearbyint(value * 100))));
}

void SystemVolume::SetAudioSliderValue(float val, DeviceSlider audioSlider) {
    if (!audioSlider.slider) return;
    const float current = Value();
    // Whole steps between `val` and the current volume. A gap of one or more sets the slider only
    // when isCtrl is true; a smaller gap that isn't zero leaves the slider as it is.
    const float n = std::trunc((val - current) / ValueStep());
    if (n != 0) {
        if (audioSlider.isCtrl) audioSlider.slider->SetValue(val);
    } else if (val == current) {
        audioSlider.slider->SetValueWithoutNotify(val);
    }
}

}  // namespace Nimbo
