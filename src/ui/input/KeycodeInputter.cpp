#include "ui/input/KeycodeInputter.h"

#include "engine/input/Input.h"

namespace VadevFramework {

// Each callback runs from a copy and last: it may release the list or add a
// monitor, which frees or moves this monitor and its callbacks.
void KeycodeInputter::KeycodeMonitor::Update() {
    bool held = Engine::Input::GetKey(m_Keycode);
    if (held && !m_IsPrecessing) {
        m_IsPrecessing = true;
        if (Action begin = m_BeginDelegate) begin();
    } else if (held) {
        if (Action press = m_PrecessingDelegate) press();
    } else if (m_IsPrecessing) {
        m_IsPrecessing = false;
        if (Action end = m_EndDelegate) end();
    }
}

void KeycodeInputter::AddKeycodeMonitor(Engine::KeyCode code, Action begin, Action end, Action press) {
    if (!m_MonitorList) m_MonitorList = std::make_unique<std::vector<KeycodeMonitor>>();
    m_MonitorList->emplace_back(code, std::move(begin), std::move(end), std::move(press));
}

void KeycodeInputter::Update() {
    if (!m_IsEnable || !m_MonitorList) return;
    // By index from the back: a callback may register a further monitor
    // (it runs from the next frame) or release the list (the walk stops).
    for (size_t i = m_MonitorList->size(); i-- > 0;) {
        (*m_MonitorList)[i].Update();
        if (!m_MonitorList) return;
        if (i > m_MonitorList->size()) i = m_MonitorList->size();
    }
}

}  // namespace VadevFramework
