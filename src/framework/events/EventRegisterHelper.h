#pragma once

#include <vector>

#include "framework/events/EventKey.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/OnEvent.h"
#include "framework/pools/ICacheAble.h"

namespace VadevFramework {

// Remembers what one owner registered on a bus so that it can undo all of it
// at once. Only registrations the bus accepted are recorded, so a refused
// duplicate is not removed twice. What is still recorded when the helper is
// destroyed is unregistered then, so an owner holding one as a member is never
// called after it is gone; the bus must outlive the helper. Main thread only.
class EventRegisterHelper : public ICacheAble {
public:
    struct EventRegisterUnit {
        int m_Key;
        OnEvent m_Listener;
    };

    EventRegisterHelper() = default;
    explicit EventRegisterHelper(EventSystemManager& system) : m_EventSystem(&system) {}
    ~EventRegisterHelper() override { UnRegisterAll(); }
    EventRegisterHelper(const EventRegisterHelper&) = delete;
    EventRegisterHelper& operator=(const EventRegisterHelper&) = delete;

    EventSystemManager* System() const { return m_EventSystem; }
    void SetSystem(EventSystemManager* system) { m_EventSystem = system; }

    template <EventKey K>
    void Register(K key, OnEvent l) {
        if (!m_EventSystem) {
            Engine::Debug::LogError("EventRegisterHelper has no event system; listener for " + EventKeyText(key) +
                                    " not registered");
            return;
        }
        if (m_EventSystem->Register(key, l)) m_DataList.push_back({EventKeyId(key), l});
    }

    // Unregisters one recorded pair and forgets it; a pair it did not record
    // is left alone.
    template <EventKey K>
    void UnRegister(K key, OnEvent l) {
        UnRegisterId(EventKeyId(key), l);
    }

    // Unregisters the recorded pairs, the last recorded first, and forgets them.
    void UnRegisterAll();
    // UnRegisterAll, then forgets the bus.
    void Reset();

    void OnCacheReset() override { Reset(); }
    bool CacheFlag() const override { return m_CacheFlag; }
    void SetCacheFlag(bool value) override { m_CacheFlag = value; }

private:
    void UnRegisterId(int key, OnEvent l);

    bool m_CacheFlag = false;
    std::vector<EventRegisterUnit> m_DataList;
    EventSystemManager* m_EventSystem = nullptr;
};

}  // namespace VadevFramework
