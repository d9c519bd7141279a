#pragma once

#include "framework/core/Singleton.h"
#include "framework/feedback/SavedSwitch.h"

namespace VadevFramework {

// The switch of vibration feedback, kept in player preferences under
// "Vibrator_State_Key". Callers ask it before they start a vibration.
// Main thread only.
class VibratorManager : public Singleton<VibratorManager> {
public:
    static constexpr const char* kStateKey = "Vibrator_State_Key";

    bool IsVibrationEnable() const { return m_IsVibrationEnable.Value(); }
    void SetIsVibrationEnable(bool value) { m_IsVibrationEnable.Set(value); }

private:
    friend class Singleton<VibratorManager>;
    VibratorManager() = default;

    SavedSwitch m_IsVibrationEnable{kStateKey};
};

}  // namespace VadevFramework
