/*
 * Passes brightness between the back-end and the saved setting. A change made by the user goes to
 * the back-end, is read back, and the value read is what gets shown and saved. A change made
 * elsewhere goes through OnBrightnessChange, which saves the back-end's value and then refreshes
 * the widgets from the setting.
 */
#include "shell/device/SystemBrightness.h"

#include "framework/core/Container.h"
#include "shell/device/BrightnessSetting.h"

namespace Nimbo {
namespace {

// The cast drops the fraction instead of rounding: 0.555 gives "55".
std::string Percent(float value) { return std::to_string(static_cast<int>(value * 100)); }

}  // namespace

IBrightnessInfo* SystemBrightness::Info() {
    if (!m_BrightnessInfo) m_BrightnessInfo = VadevFramework::Container::Resolve<IBrightnessInfo>();
    return m_BrightnessInfo.get();
}

float SystemBrightness::Value() { return Info() ? Info()->Brightness() : 0.0f; }

void SystemBrightness::SetValue(float value) {
    if (Info()) Info()->SetBrightness(value);
}

void SystemBrightness::OnBrightValChange(float val, Engine::Text* brightValText) {
    SetValue(val);
    if (brightValText) brightValText->SetText(Percent(Value()));
    SaveBrightness();
}

void SystemBrightness::SaveBrightness() { BrightnessSetting::SetValue(Value()); }

void SystemBrightness::UpdateBrightnessSlider(DeviceSlider brightnessSlider, Engine::Text* brightValText) {
    const float saved = BrightnessSetting::Value();
    if (brightValText) brightValText->SetText(Percent(saved));
    if (brightnessSlider.slider) brightnessSlider.slider->SetValueWithoutNotify(saved);
}

void SystemBrightness::OnBrightnessChange(DeviceSlider brightnessSlider, Engine::Text* brightValText) {
    // Saving comes first because the update below shows the saved setting, not the back-end's
    // value.
    SaveBrightness();
    UpdateBrightnessSlider(brightnessSlider, brightValText);
}

}  // namespace Nimbo
