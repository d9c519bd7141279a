#pragma once

namespace VadevFramework {

// A marker that a key event was handled.
class KeycodeEventInfo {
public:
    void Process() { m_IsProcess = true; }
    bool IsProcess() const { return m_IsProcess; }
    void Reset() { m_IsProcess = false; }

private:
    bool m_IsProcess = false;
};

}  // namespace VadevFramework
