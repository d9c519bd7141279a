#pragma once

namespace VadevFramework {

// The build's configuration: the guide switch (whether the guided tour may
// run at start) and a network debug switch. It comes from the built-in
// resource "AppConfig", a JSON object with the bools "m_IsGuideActive" and
// "m_IsNetWorkDebug" (a missing one reads false); without the resource both
// switches are false, without a message. A resource that does not read
// (broken JSON, a switch that is not a bool) is logged at error level and
// also gives both switches false. Instance() loads once and keeps its own
// copy, so a write changes only the running program. Main thread only.
class AppConfig {
public:
    static AppConfig& Instance();
    // Reads the resource now (Instance() keeps the first result).
    static AppConfig Load();

    bool IsGuideActive() const { return m_IsGuideActive; }
    void SetIsGuideActive(bool value) { m_IsGuideActive = value; }
    bool IsNetWorkDebug() const { return m_IsNetWorkDebug; }
    void SetIsNetWorkDebug(bool value) { m_IsNetWorkDebug = value; }

private:
    bool m_IsGuideActive = false;
    bool m_IsNetWorkDebug = false;
};

}  // namespace VadevFramework
