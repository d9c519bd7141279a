#pragma once

namespace Nimbo {

// Leaving the 3D home for the phone's own projection mode.
class ScreenMirrorLogic {
public:
    ScreenMirrorLogic() = delete;
    // Asks the Android side to switch to its 2D mode and end this app, then
    // reports "Nimbo_Dock" / "Dock_PhoneApp".
    static void StartMirror();
};

}  // namespace Nimbo
