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
