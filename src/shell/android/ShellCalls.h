#pragma once

#include "ui/services/IShellCalls.h"

namespace Nimbo {

// The shell's answer to what the ui layer asks of it: the 3DoF and
// orientation calls go to the Android gateway, a vibration to ShockLogic.
// A bridge failure is logged and the caller goes on (orientation: portrait).
// There is no toast screen yet: an icon toast is written to the log as
// "Toast:<type> <text>". Start-up installs it. Main thread only.
class ShellCalls final : public VadevFramework::IShellCalls {
public:
    void Change3Dof(bool open) override;
    void SetPhoneThreeDof() override;
    void SetOrientation(bool landscape) override;
    bool GetOrientation() override;
    void StartOneShock(int milliseconds, int amplitude) override;
    void ShowIconToast(int type, const std::string& text, float seconds) override;
};

}  // namespace Nimbo
