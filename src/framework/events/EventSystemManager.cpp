#include "framework/events/EventSystemManager.h"

#include <algorithm>

namespace VadevFramework {

// The listeners of one id in registration order, and the state of the sends
// walking them. A listener removed during a send is left in place as an empty
// delegate until the outermost send of the id has finished.
class EventSystemManager::ListenerWrap {
public:
    std::vector<OnEvent> m_EventList;
    int m_SendDepth = 0;
    bool m_HasDead = false;
    bool m_Retired = false;

    auto Find(const OnEvent& fun) { return std::find(m_EventList.begin(), m_EventList.end(), fun); }
};

// Counts one send of an id for as long as it runs, however it ends.
class EventSystemManager::SendScope {
public:
    SendScope(EventSystemManager& bus, ListenerWrap& wrap) : m_Bus(bus), m_Wrap(wrap) { ++m_Wrap.m_SendDepth; }
    ~SendScope() {
        if (--m_Wrap.m_SendDepth == 0 && (m_Wrap.m_HasDead || m_Wrap.m_Retired)) m_Bus.FinishOutermostSend(m_Wrap);
    }
    SendScope(const SendScope&) = delete;
    SendScope& operator=(const SendScope&) = delete;

private:
    EventSystemManager& m_Bus;
    ListenerWrap& m_Wrap;
};

const Engine::ObjectArray EventSystemManager::m_EmptyParam;

EventSystemManager::EventSystemManager() { m_AllListenerMap.reserve(50); }

EventSystemManager::~EventSystemManager() = default;

bool EventSystemManager::RegisterId(int id, OnEvent fun) {
    std::unique_ptr<ListenerWrap>& wrap = m_AllListenerMap[id];
    if (!wrap) wrap = std::make_unique<ListenerWrap>();
    if (wrap->Find(fun) != wrap->m_EventList.end()) return false;
    wrap->m_EventList.push_back(fun);
    return true;
}

void EventSystemManager::UnRegisterId(int id, OnEvent fun) {
    auto found = m_AllListenerMap.find(id);
    if (found == m_AllListenerMap.end()) return;
    ListenerWrap& wrap = *found->second;
    auto listener = wrap.Find(fun);
    if (listener == wrap.m_EventList.end()) return;
    if (wrap.m_SendDepth == 0) {
        wrap.m_EventList.erase(listener);
    } else {
        *listener = OnEvent();
        wrap.m_HasDead = true;
    }
}

bool EventSystemManager::SendId(int id, const Engine::ObjectArray& param) {
    auto found = m_AllListenerMap.find(id);
    if (found == m_AllListenerMap.end()) return false;
    ListenerWrap& wrap = *found->second;
    SendScope scope(*this, wrap);
    // By index: listeners appended during the call may move the array.
    for (size_t i = 0; i < wrap.m_EventList.size(); ++i) {
        OnEvent fun = wrap.m_EventList[i];
        if (fun) fun(id, param);
    }
    return true;
}

void EventSystemManager::FinishOutermostSend(ListenerWrap& wrap) {
    if (wrap.m_Retired) {
        std::erase_if(m_RetiredWraps, [&wrap](const auto& retired) { return retired.get() == &wrap; });
        return;
    }
    std::erase(wrap.m_EventList, OnEvent());
    wrap.m_HasDead = false;
}

void EventSystemManager::OnCacheReset() {
    for (auto& [id, wrap] : m_AllListenerMap) {
        if (wrap->m_SendDepth == 0) continue;
        std::fill(wrap->m_EventList.begin(), wrap->m_EventList.end(), OnEvent());
        wrap->m_Retired = true;
        m_RetiredWraps.push_back(std::move(wrap));
    }
    m_AllListenerMap.clear();
}

}  // namespace VadevFramework
