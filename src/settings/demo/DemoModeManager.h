#pragma once

#include "framework/core/Singleton.h"
#include "framework/feedback/SavedSwitch.h"

namespace Nimbo {

// Whether the device runs in demo mode: the player preference
// "DemoMode_Key", off until switched on; the settings' serial-number taps
// switch it. Main thread only.
class DemoModeManager : public VadevFramework::Singleton<DemoModeManager> {
public:
    static constexpr const char* kDemoModeKey = "DemoMode_Key";

    bool IsDemoModeEnable() const { return m_IsDemoModeEnable.Value(); }
    void SetIsDemoModeEnable(bool value) { m_IsDemoModeEnable.Set(value); }

private:
    friend class VadevFramework::Singleton<DemoModeManager>;
    DemoModeManager() = default;

    VadevFramework::SavedSwitch m_IsDemoModeEnable{kDemoModeKey};
};

}  // namespace Nimbo
