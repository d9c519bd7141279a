/*
 * Keeps the phone's orientation in an optional that stays empty until the first read asks the
 * shell.
 */
#include "ui/settings/HVScreenManager.h"

#include "ui/services/ShellCallsHolder.h"

namespace VadevFramework {

bool HVScreenManager::IsHorScreenEnable() {
    if (!m_IsHorScreenEnable) m_IsHorScreenEnable = ShellCallsHolder::Get().GetOrientation();
    return *m_IsHorScreenEnable;
}

void HVScreenManager::SetIsHorScreenEnable(bool value) {
    // Comparing through the getter fills an empty copy first, so even the first set sends nothing
    // when the shell already reports that value.
    if (IsHorScreenEnable() == value) return;
    m_IsHorScreenEnable = value;
    ShellCallsHolder::Get().SetOrientation(value);
}

}  // namespace VadevFramework
