#pragma once

namespace Nimbo {

// The saved brightness setting: a float under "Setting_Brightness_Key" in
// the default save file, 1 when nothing is saved. The settings pages and the
// device services share it. Main thread only.
class BrightnessSetting {
public:
    static constexpr const char* kKey = "Setting_Brightness_Key";

    BrightnessSetting() = delete;

    static float Value();
    static void SetValue(float value);
};

}  // namespace Nimbo
