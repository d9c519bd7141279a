#pragma once

#include <string>

namespace VadevFramework {

// What the pointer controls and the hover behaviours ask of the shell above
// them: the Android gateway's 3DoF and orientation calls, one vibration, an
// icon toast. Start-up installs the shell's implementation (ShellCalls);
// until then a stand-in logs a warning for each call and answers portrait.
// Main thread only.
class IShellCalls {
public:
    virtual ~IShellCalls() = default;

    // Tells the Android side that 3DoF mode is on or off ("change3Dof").
    virtual void Change3Dof(bool open) = 0;
    // The phone held as a 3DoF controller ("setOrientation" "THREEDOF").
    virtual void SetPhoneThreeDof() = 0;
    // The phone's screen in landscape (true) or portrait.
    virtual void SetOrientation(bool landscape) = 0;
    virtual bool GetOrientation() = 0;
    virtual void StartOneShock(int milliseconds, int amplitude) = 0;
    // An icon toast of a ToastType, hidden after `seconds`.
    virtual void ShowIconToast(int type, const std::string& text, float seconds) = 0;
};

}  // namespace VadevFramework
