/*
 * Caches one float preference in an optional, which the getter fills and the setter goes through.
 */
#include "ui/settings/RaySettingMgr.h"

#include "engine/core/PlayerPrefs.h"

namespace VadevFramework {

float RaySettingMgr::IsRayValue() {
    if (!m_IsRayValue) m_IsRayValue = Engine::PlayerPrefs::GetFloat(kRayValueKey, 1);
    return *m_IsRayValue;
}

void RaySettingMgr::SetIsRayValue(float value) {
    // With nothing stored, setting 1 equals the default and writes nothing to the preferences.
    if (IsRayValue() == value) return;
    m_IsRayValue = value;
    Engine::PlayerPrefs::SetFloat(kRayValueKey, value);
    Engine::PlayerPrefs::Save();
}

}  // namespace VadevFramework
