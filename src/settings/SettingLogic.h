#pragma once

namespace Nimbo {

// The saved device and display settings as start-up applies them: the
// eye-protection filter on the main camera (the bool
// "Setting_EyeProtection_Key" in the default save file, false when absent),
// the 3DoF mode, and the brightness (BrightnessSetting). The interpupillary
// step has no stereo-rendering plug-in to go to yet. Stateless; main
// thread only.
class SettingLogic {
public:
    static constexpr const char* kEyeProtectionKey = "Setting_EyeProtection_Key";
    static constexpr float kEyeProtectionBlue = 0.8f;

    SettingLogic() = delete;

    static bool EyeProtectionValue();
    static void SetEyeProtectionValue(bool value);

    // Finds or adds the filter on the main camera (none without a main
    // camera), sets its blue factor to 0.8 and switches it as saved.
    static void RestoreEyeProtection();
    static void RestoreThreeDof();
    // The saved brightness, then the 3DoF setting once more.
    static void RestoreSetting();
};

}  // namespace Nimbo
