#include "framework/events/EventSystemManager.h"

#include <algorithm>

namespace VadevFramework {
namespace {

// Stands in for removed listeners while a send walks the list, so that the
// walk calls every entry without a test for an empty one.
void Removed(int, const Engine::ObjectArray&) {}
const OnEvent kRemoved = OnEvent::Bind<&Removed>();

}  // namespace

// The listeners of one id in registration order, and the state of the sends
// walking them. A listener removed during a send is left in place as the
// do-nothing listener until the outermost send of the id has finished.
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

EventSystemManager::EventSystemManager() : m_AllListenerMap(50) {}

EventSystemManager::~EventSystemManager() = default;

bool EventSystemManager::RegisterId(int id, OnEvent fun) {
    ListenerWrap& wrap = m_AllListenerMap.FindOrAdd(id);
    if (wrap.Find(fun) != wrap.m_EventList.end()) return false;
    wrap.m_EventList.push_back(fun);
    return true;
}

void EventSystemManager::UnRegisterId(int id, OnEvent fun) {
    ListenerWrap* found = m_AllListenerMap.Find(id);
    if (!found) return;
    ListenerWrap& wrap = *found;
    auto listener = wrap.Find(fun);
    if (listener == wrap.m_EventList.end()) return;
    if (wrap.m_SendDepth == 0) {
        wrap.m_EventList.erase(listener);
    } else {
        *listener = kRemoved;
        wrap.m_HasDead = true;
    }
}

bool EventSystemManager::SendId(int id, const Engine::ObjectArray& param) {
    ListenerWrap* found = m_AllListenerMap.Find(id);
    if (!found) return false;
    ListenerWrap& wrap = *found;
    SendScope scope(*this, wrap);
    // By index: listeners appended during the call may move the array.
    for (size_t i = 0; i < wrap.m_EventList.size(); ++i) {
        const OnEvent fun = wrap.m_EventList[i];
        fun(id, param);
    }
    return true;
}

void EventSystemManager::FinishOutermostSend(ListenerWrap& wrap) {
    if (wrap.m_Retired) {
        std::erase_if(m_RetiredWraps, [&wrap](const auto& retired) { return retired.get() == &wrap; });
        return;
    }
    std::erase(wrap.m_EventList, kRemoved);
    wrap.m_HasDead = false;
}

void EventSystemManager::OnCacheReset() {
    for (std::unique_ptr<ListenerWrap>& wrap : m_AllListenerMap.TakeAll()) {
        if (wrap->m_SendDepth == 0) continue;
        std::fill(wrap->m_EventList.begin(), wrap->m_EventList.end(), kRemoved);
        wrap->m_Retired = true;
        m_RetiredWraps.push_back(std::move(wrap));
    }
}

}  // namespace VadevFramework
