#include "framework/events/EventRegisterHelper.h"

namespace VadevFramework {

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
