#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Value.h"
#include "engine/core/Debug.h"
#include "framework/core/Singleton.h"
#include "framework/events/EventKey.h"
#include "framework/events/OnEvent.h"
#include "framework/pools/ICacheAble.h"
#include "framework/util/FlatIntMap.h"

namespace VadevFramework {

// The process-wide publish/subscribe table keyed by integer event ids.
//
// Every id keeps its listeners in registration order; Send calls each of them
// at once, on the caller's thread, and returns when all have run. The walk
// follows the list as it stands: a listener added during a send is called in
// the same send, a removed one is not. Removed listeners are marked dead and
// erased, once they are half the list, only when no send of their id runs,
// so the walk never touches a freed listener; Register and UnRegister take
// constant time. Nothing is caught: an exception from a listener leaves Send,
// and the listeners after it are not called. An id's entry, once made, stays until OnCacheReset clears the map.
//
// The bus holds listeners by (object, method) and never owns their objects:
// an owner unregisters before it goes away. Main thread only; no locks.
class EventSystemManager : public Singleton<EventSystemManager>, public ICacheAble {
public:
    EventSystemManager();
    ~EventSystemManager() override;

    // False, with a warning, when this listener is already registered for the
    // key; false, with an error, for an empty listener.
    template <EventKey K>
    bool Register(K key, OnEvent fun) {
        if (!fun) {
            Engine::Debug::LogError("EventSystemManager: empty listener refused for event " + EventKeyText(key));
            return false;
        }
        if (RegisterId(EventKeyId(key), fun)) return true;
        Engine::Debug::LogWarning("Already Register Same Event:" + EventKeyText(key));
        return false;
    }

    template <EventKey K>
    void UnRegister(K key, OnEvent fun) {
        UnRegisterId(EventKeyId(key), fun);
    }

    // Sends with the one shared empty parameter array. True when the id has an
    // entry (it had a registration since the map was last cleared).
    template <EventKey K>
    bool Send(K key) {
        return SendId(EventKeyId(key), m_EmptyParam);
    }

    // Hands `param` itself to every listener.
    template <EventKey K>
    bool Send(K key, const Engine::ObjectArray& param) {
        return SendId(EventKeyId(key), param);
    }

    // Forgets every registration of every id. Sends running at the time call
    // no further listener.
    void OnCacheReset() override;
    bool CacheFlag() const override { return m_CacheFlag; }
    void SetCacheFlag(bool value) override { m_CacheFlag = value; }

private:
    class ListenerWrap;
    class SendScope;

    bool RegisterId(int id, OnEvent fun);
    void UnRegisterId(int id, OnEvent fun);
    bool SendId(int id, const Engine::ObjectArray& param);
    void FinishOutermostSend(ListenerWrap& wrap);
    static void ShedRemoved(ListenerWrap& wrap);

    bool m_CacheFlag = false;
    FlatIntMap<ListenerWrap> m_AllListenerMap;
    // Entries taken out of the map by OnCacheReset while a send walked them;
    // each is freed when that send has finished.
    std::vector<std::unique_ptr<ListenerWrap>> m_RetiredWraps;
    static const Engine::ObjectArray m_EmptyParam;
};

// The listeners of one id in registration order, and the state of the sends
// walking them. A removed listener is left in place as the do-nothing
// listener and dropped from the index at once; the list sheds those when the
// outermost send of the id has finished and they are at least half of it, so
// registering and removing cost constant time (amortised) however many
// listeners the id has.
class EventSystemManager::ListenerWrap {
public:
    // By object alone: the listeners one object registers for one id are few.
    struct ListenerHash {
        std::size_t operator()(const OnEvent& fun) const noexcept { return std::hash<const void*>()(fun.Target()); }
    };

    std::vector<OnEvent> m_EventList;
    // Where each live listener stands in m_EventList.
    std::unordered_map<OnEvent, std::size_t, ListenerHash> m_Index;
    std::size_t m_DeadCount = 0;
    int m_SendDepth = 0;
    bool m_Retired = false;
};

// Counts one send of an id for as long as it runs, however it ends.
class EventSystemManager::SendScope {
public:
    SendScope(EventSystemManager& bus, ListenerWrap& wrap) : m_Bus(bus), m_Wrap(wrap) { ++m_Wrap.m_SendDepth; }
    ~SendScope() {
        if (--m_Wrap.m_SendDepth == 0 && (m_Wrap.m_DeadCount > 0 || m_Wrap.m_Retired))
            m_Bus.FinishOutermostSend(m_Wrap);
    }
    SendScope(const SendScope&) = delete;
    SendScope& operator=(const SendScope&) = delete;

private:
    EventSystemManager& m_Bus;
    ListenerWrap& m_Wrap;
};

// Here rather than in the source file so that a send, which is on every
// frame's path, compiles into its caller: a lookup and the walk, no call.
inline bool EventSystemManager::SendId(int id, const Engine::ObjectArray& param) {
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

}  // namespace VadevFramework
