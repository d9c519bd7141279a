#include "framework/events/EventRegisterHelper.h"

#include <algorithm>

namespace VadevFramework {

void EventRegisterHelper::UnRegisterId(int key, OnEvent l) {
    auto unit = std::find_if(m_DataList.begin(), m_DataList.end(),
                             [&](const EventRegisterUnit& u) { return u.m_Key == key && u.m_Listener == l; });
    if (unit == m_DataList.end()) return;
    m_DataList.erase(unit);
    if (m_EventSystem) m_EventSystem->UnRegister(key, l);
}

void EventRegisterHelper::UnRegisterAll() {
    if (m_EventSystem)
        for (auto unit = m_DataList.rbegin(); unit != m_DataList.rend(); ++unit)
            m_EventSystem->UnRegister(unit->m_Key, unit->m_Listener);
    m_DataList.clear();
}

void EventRegisterHelper::Reset() {
    UnRegisterAll();
    m_EventSystem = nullptr;
}

}  // namespace VadevFramework
