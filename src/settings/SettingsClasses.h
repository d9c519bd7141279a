#pragma once

namespace Nimbo {

// Joins the settings feature to the shell, once, before the program
// starts: the guide module goes into the container under IGuideModule and
// the saved settings' front under ISettingLogic; the
// registry table gets the guide's subtitle model (IGuideSubTitleModel).
class SettingsClasses {
public:
    SettingsClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
