#include "framework/events/EventSystemManager.h"

#include <algorithm>

namespace VadevFramework {
namespace {

// Stands in for removed listeners while a send walks the list, so that the
// walk calls every entry without a test for an empty one.
void Removed(int, const Engine::ObjectArray&) {}
const OnEvent kRemoved = OnEvent::Bind<&Removed>();

}  // namespace

const Engine::ObjectArray EventSystemManager::m_EmptyParam;

EventSystemManager::EventSystemManager() : m_AllListenerMap(50) {}

EventSystemManager::~EventSystemManager() = default;

bool EventSystemManager::RegisterId(int id, OnEvent fun) {
    ListenerWrap& wrap = m_AllListenerMap.FindOrAdd(id);
    if (!wrap.m_Index.try_emplace(fun, wrap.m_EventList.size()).second) return false;
    wrap.m_EventList.push_back(fun);
    return true;
}

void EventSystemManager::UnRegisterId(int id, OnEvent fun) {
    ListenerWrap* found = m_AllListenerMap.Find(id);
    if (!found) return;
    ListenerWrap& wrap = *found;
    auto listener = wrap.m_Index.find(fun);
    if (listener == wrap.m_Index.end()) return;
    wrap.m_EventList[listener->second] = kRemoved;
    wrap.m_Index.erase(listener);
    ++wrap.m_DeadCount;
    if (wrap.m_SendDepth == 0) ShedRemoved(wrap);
}

// Drops the removed listeners once they are at least half of the list (every
// one of them when the list has no live listener left) and renumbers the
// index: each removal pays for the shift of one live listener.
void EventSystemManager::ShedRemoved(ListenerWrap& wrap) {
    if (wrap.m_DeadCount * 2 < wrap.m_EventList.size()) return;
    std::erase(wrap.m_EventList, kRemoved);
    for (std::size_t i = 0; i < wrap.m_EventList.size(); ++i) wrap.m_Index[wrap.m_EventList[i]] = i;
    wrap.m_DeadCount = 0;
}

void EventSystemManager::FinishOutermostSend(ListenerWrap& wrap) {
    if (wrap.m_Retired) {
        std::erase_if(m_RetiredWraps, [&wrap](const auto& retired) { return retired.get() == &wrap; });
        return;
    }
    ShedRemoved(wrap);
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
