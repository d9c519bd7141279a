#pragma once

namespace Nimbo {

// Joins the settings feature to the shell, once, before the program
// starts: the guide module goes into the container under IGuideModule, the
// saved settings' front under ISettingLogic, and the registry gets the
// guide's subtitle model (IGuideSubTitleModel), command 3 (the tour again),
// the guide screens (views 11 to 13, 15, 16 and 40) with the components their
// templates name, the settings screen (view 2) with its presenter and
// command 8, the agreement, privacy and contact pages and the user centre
// (views 30 to 32 and 44), the picture-clarity narration (view 29,
// command 11), the interpupillary-distance screen (view 38, command 12), the
// demo screen (view 50) with its video's pause guard, and the message
// factory gets the maker of "PSENSOR_ENABLE" (DemoModeMessage).
class SettingsClasses {
public:
    SettingsClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
