/*
 * Serves reads from a cached flag and writes each change through to the preferences at once, so
 * memory and storage agree.
 */
#include "settings/demo/DemoModeManager.h"

#include "engine/core/PlayerPrefs.h"
#include "settings/demo/DemoModeMessage.h"

namespace Nimbo {

void DemoModeManager::SetIsDemoModeEnable(bool value) {
    if (value == m_IsDemoModeEnable) return;
    m_IsDemoModeEnable = value;
    Engine::PlayerPrefs::SetInt(DEMOMODE_KEY, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
    if (!value) DemoModeMessage::StopCountdown();
}

void DemoModeManager::ReadSwitch() { m_IsDemoModeEnable = Engine::PlayerPrefs::GetInt(DEMOMODE_KEY, 0) != 0; }

}  // namespace Nimbo
