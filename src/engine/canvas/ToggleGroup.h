#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on: the toggles register while they are
// active in it (Toggle::SetGroup). Without allowSwitchOff the toggle that
// is on cannot be switched off by itself. Main thread only.
class ToggleGroup final : public MonoBehaviour {
public:
    ToggleGroup() = default;

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

    // Switches every other registered toggle off, with or without their callbacks.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    // The registered toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every registered toggle off, even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);

private:
    std::vector<Toggle*> m_Toggles;
    bool m_AllowSwitchOff = false;
};

}  // namespace Engine
