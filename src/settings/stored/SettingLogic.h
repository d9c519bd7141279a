#pragma once

namespace Nimbo {

// The device and display settings the shell keeps itself, and their
// restore at start: the brightness (BrightnessSetting, "Setting_Brightness_Key",
// 1 when absent), the interpupillary step (the int "Setting_Interpupil_Key",
// 5 when absent; 0 to 10 as the interpupillary screen sets it) and the
// eye-protection switch (the bool "Setting_EyeProtection_Key", false when
// absent), all in the default save file. The step goes to the glasses'
// stereo plug-in on Android only, always relative to the step stored last:
// the plug-in keeps its distance across runs, so its reported distance
// agrees with the stored step. Stateless; main thread only.
class SettingLogic {
public:
    static constexpr const char* kInterpupilKey = "Setting_Interpupil_Key";
    static constexpr const char* kEyeProtectionKey = "Setting_EyeProtection_Key";
    static constexpr int kDefaultInterpupil = 5;
    static constexpr float kInterpupilStepMetres = 0.001f;
    static constexpr float kEyeProtectionBlue = 0.8f;

    SettingLogic() = delete;

    static float BrightnessValue();
    static void SetBrightnessValue(float value);
    static int InterpupilValue();
    static void SetInterpupilValue(int value);
    static bool EyeProtectionValue();
    static void SetEyeProtectionValue(bool value);

    // On Android moves the plug-in's lens distance by (value − stored step)
    // × 0.001 and reloads its parameters; everywhere stores the step.
    static void SetInterpupil(int value);
    // Finds or adds the filter on the main camera (none without a main
    // camera), sets its blue factor to 0.8 and switches it as stored.
    static void RestoreEyeProtection();
    static void RestoreThreeDof();
    // In this order: the stored brightness, the 3DoF setting, the stored
    // interpupillary step.
    static void RestoreSetting();
};

}  // namespace Nimbo
