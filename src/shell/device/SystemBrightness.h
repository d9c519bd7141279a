#pragma once

#include <memory>

#include "engine/canvas/Text.h"
#include "shell/device/DeviceSlider.h"
#include "shell/device/IBrightnessInfo.h"

namespace Nimbo {

// The glasses' brightness for the screens that show and change it, through
// the IBrightnessInfo back-end resolved on first use (after start-up has
// registered it; before, the container logs "Unregistered" and the service
// reads 0 and sets nothing). Texts show whole percent. Main thread only.
class SystemBrightness {
public:
    SystemBrightness() = delete;

    static float Value();
    static void SetValue(float value);
    // Sets the brightness, writes it (as read back) into the text when one
    // is given, and saves it.
    static void OnBrightValChange(float val, Engine::Text* brightValText);
    static void SaveBrightness();
    // The text and the slider (without notifying) show the saved brightness.
    static void UpdateBrightnessSlider(DeviceSlider brightnessSlider, Engine::Text* brightValText);
    static void OnBrightnessChange(DeviceSlider brightnessSlider, Engine::Text* brightValText);

    // Forgets the back-end (tests: a new process).
    static void Reset() { m_BrightnessInfo.reset(); }

private:
    static IBrightnessInfo* Info();
    static inline std::shared_ptr<IBrightnessInfo> m_BrightnessInfo;
};

}  // namespace Nimbo
