/*
 * Mirrors one stored flag in memory, so reading it never touches the preferences and only a real
 * change writes.
 */
#include "framework/feedback/SavedSwitch.h"

#include "engine/core/PlayerPrefs.h"

namespace VadevFramework {

// Members initialize in declaration order, so m_Key must stay declared before m_Value, which is
// read through it.
SavedSwitch::SavedSwitch(std::string key) : m_Key(std::move(key)), m_Value(Engine::PlayerPrefs::GetInt(m_Key, 1) > 0) {}

void SavedSwitch::Set(bool value) {
    if (value == m_Value) return;
    m_Value = value;
    Engine::PlayerPrefs::SetInt(m_Key, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

}  // namespace VadevFramework
