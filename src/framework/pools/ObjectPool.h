#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/pools/ICacheAble.h"
#include "framework/util/CountObserverAble.h"

namespace VadevFramework {

// The process-wide pool of reusable T (one pool per element type), with a
// cache limit (MaxCacheCount: 0 or less is no limit) and a construction
// limit (MaxCreateCount: 0 no limit, above 0 a limit, below 0 no
// construction at all).
//
// Ownership: Allocate() hands out an element that the caller owns until it
// gives it back. Recycle(t) returning true means the pool has taken it (it is
// reset, flagged and owned by the cache). Recycle returning false means the
// pool did not take it: for a full cache the element has been reset and the
// caller still owns it and decides what to do with it (usually delete it);
// an element that was already cached stays the pool's. Lowering
// MaxCacheCount deletes the surplus cached elements, the most recently
// cached first.
//
// Main thread only; the pool takes no lock (only its creation is locked).
template <class T>
requires std::derived_from<T, ICacheAble> && std::default_initializable<T>
class ObjectPool : public Singleton<ObjectPool<T>>, public CountObserverAble {
public:
    // Sets the cache limit and fills the cache up to `initCount` new
    // elements (capped by a positive limit); these do not count towards the
    // construction limit.
    void Init(int maxCount, int initCount) {
        if (maxCount > 0 && initCount > maxCount) initCount = maxCount;
        m_MaxCount = maxCount;
        while (CurrentCount() < initCount) {
            auto element = std::make_unique<T>();
            if (!Recycle(element.get())) break;
            element.release();
        }
    }

    // A cached element (the most recently cached first) or a new one;
    // nullptr when the construction limit forbids a new one.
    T* Allocate() {
        if (!m_CacheStack.empty()) {
            T* element = m_CacheStack.back().release();
            m_CacheStack.pop_back();
            element->SetCacheFlag(false);
            return element;
        }
        if (m_MaxCreateCount < 0 || (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount)) return nullptr;
        ++m_CreateCount;
        T* element = new T();
        element->SetCacheFlag(false);
        return element;
    }

    bool Recycle(T* t) {
        if (!t || t->CacheFlag()) return false;
        if (m_MaxCount > 0 && CurrentCount() >= m_MaxCount) {
            t->OnCacheReset();
            return false;
        }
        t->SetCacheFlag(true);
        t->OnCacheReset();
        m_CacheStack.emplace_back(t);
        return true;
    }

    int CurrentCount() const override { return static_cast<int>(m_CacheStack.size()); }

    int MaxCacheCount() const { return m_MaxCount; }
    void SetMaxCacheCount(int value) {
        m_MaxCount = value;
        if (m_MaxCount > 0 && CurrentCount() > m_MaxCount) m_CacheStack.resize(static_cast<size_t>(m_MaxCount));
    }

    int MaxCreateCount() const { return m_MaxCreateCount; }
    void SetMaxCreateCount(int value) { m_MaxCreateCount = value; }

private:
    friend class Singleton<ObjectPool<T>>;
    ObjectPool() = default;

    int m_MaxCount = 0;
    std::vector<std::unique_ptr<T>> m_CacheStack;
    int m_CreateCount = 0;
    int m_MaxCreateCount = 0;
};

}  // namespace VadevFramework
