#include "engine/canvas/ToggleGroup.h"

#include <algorithm>

#include "engine/canvas/Toggle.h"
#include "engine/core/Debug.h"

namespace Engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle && std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end()) m_Toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(m_Toggles, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end()) {
        Debug::LogError("ToggleGroup.NotifyToggleOn: the toggle is not in the group \"" + name() + "\"");
        return;
    }
    // A copy: a callback may change the group.
    std::vector<Toggle*> toggles = m_Toggles;
    for (Toggle* other : toggles)
        if (other != toggle && other->IsAlive()) other->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](const Toggle* toggle) { return toggle->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(m_Toggles.begin(), m_Toggles.end(), std::back_inserter(on),
                 [](const Toggle* toggle) { return toggle->isOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool oldAllowSwitchOff = m_AllowSwitchOff;
    m_AllowSwitchOff = true;
    std::vector<Toggle*> toggles = m_Toggles;
    for (Toggle* toggle : toggles)
        if (toggle->IsAlive()) toggle->Set(false, sendCallback);
    m_AllowSwitchOff = oldAllowSwitchOff;
}

}  // namespace Engine
