#pragma once

#include <string>

namespace VadevFramework {

// An on/off switch kept in player preferences under its key as 1 (on) or 0
// (off); any value above 0 reads as on, and an absent key as on. The value
// is read when the switch is made; a change is written under the key and
// the preferences are saved to disk at once, a write of the value it already
// has does nothing. Main thread only.
class SavedSwitch {
public:
    explicit SavedSwitch(std::string key);

    bool Value() const { return m_Value; }
    void Set(bool value);

private:
    std::string m_Key;
    bool m_Value;
};

}  // namespace VadevFramework
