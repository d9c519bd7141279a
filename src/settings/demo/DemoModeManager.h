#pragma once

#include "framework/core/Singleton.h"

namespace Nimbo {

// Whether the device runs in demo mode: the player preference
// "DemoMode_Key", 1 on and 0 off (off when absent), read when the singleton
// is made. Writing the value it already has does nothing; a change is
// stored and the preferences saved at once. Switching it off also stops a
// take-off countdown that is running, so that no screen is closed after
// the switch (DemoModeMessage). The system information's serial-number
// taps switch it. Main thread only.
class DemoModeManager : public VadevFramework::Singleton<DemoModeManager> {
public:
    static constexpr const char* DEMOMODE_KEY = "DemoMode_Key";

    bool IsDemoModeEnable() const { return m_IsDemoModeEnable; }
    void SetIsDemoModeEnable(bool value);

    // Reads the switch from the player preferences (at creation, and in
    // tests after they change the preferences).
    void ReadSwitch();

protected:
    void OnSingletonInit() override { ReadSwitch(); }

private:
    friend class VadevFramework::Singleton<DemoModeManager>;
    DemoModeManager() = default;

    bool m_IsDemoModeEnable = false;
};

}  // namespace Nimbo
