#pragma once

#include <optional>

#include "framework/core/Singleton.h"

namespace VadevFramework {

// The wearer's ray-speed setting, kept in the player preference
// "Sound_Ray_VALUE_Key" (default 1): read on first use; a different value
// is stored, written and saved at once. Main thread only.
class RaySettingMgr : public Singleton<RaySettingMgr> {
public:
    static constexpr const char* kRayValueKey = "Sound_Ray_VALUE_Key";

    float IsRayValue();
    void SetIsRayValue(float value);
    // Forgets the value read (tests: new preferences).
    void Forget() { m_IsRayValue.reset(); }

private:
    friend class Singleton<RaySettingMgr>;
    RaySettingMgr() = default;

    std::optional<float> m_IsRayValue;
};

}  // namespace VadevFramework
