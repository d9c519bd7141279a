#pragma once

namespace Nimbo {

// The saved settings as start-up applies them: the settings feature
// registers its front under this interface (SettingsClasses). Main thread
// only.
class ISettingLogic {
public:
    virtual ~ISettingLogic() = default;
    virtual void RestoreEyeProtection() = 0;
    virtual void RestoreThreeDof() = 0;
    // Brightness, the 3DoF setting once more and the interpupillary step.
    virtual void RestoreSetting() = 0;
};

}  // namespace Nimbo
