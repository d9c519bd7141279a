#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/pools/IGameObjectPoolStrategy.h"
#include "framework/pools/PoolTemplate.h"

namespace VadevFramework {

// A pool of copies of one template. Spare copies wait under the pool's
// container object (named after the pool; the default strategy keeps it
// inactive), the most recently cached one is handed out first, and every
// copy the pool makes is named after the pool, so a copy names its pool.
//
// A copy is either cached or handed out, owned by the caller until it is
// given back. Giving back a copy that is already cached is refused with an
// error line, so one copy never goes to two callers. A full cache (limit
// MaxCacheCount, 0 or less none) destroys the copy given back; the creation
// limit (MaxCreateCount, 0 or less none) bounds the copies made. Copies
// handed out are never touched by the pool. Cached copies destroyed by
// someone else are skipped.
//
// Main thread only.
class GameObjectPool {
public:
    GameObjectPool() = default;
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    // Sets the pool up once: the container under `parent` (keeping world
    // placement), the template, the cache limit, `initCount` copies made in
    // advance (at most a positive limit) and the strategy (null: the
    // default one). An empty template leaves the pool as it is.
    void InitPool(std::string poolName, Engine::Transform* parent, PoolTemplate prefab, int maxCount, int initCount,
                  IGameObjectPoolStrategy* strategy = nullptr);

    // A cached copy or a new one, left under the container (the caller moves
    // it); null without a template (an error line) or under the creation limit.
    Engine::GameObject* Allocate();
    void Recycle(Engine::GameObject* t);
    // Destroys the cached copies, with destroySelf the container too (the
    // pool is then done), and with destroyPrefab the template.
    void RemoveAllObject(bool destroySelf, bool destroyPrefab);

    int CurrentCount() const { return static_cast<int>(m_CacheStack.size()); }
    int MaxCacheCount() const { return m_MaxCount; }
    // Destroys the surplus cached copies, the most recently cached first.
    void SetMaxCacheCount(int value);
    int MaxCreateCount() const { return m_MaxCreateCount; }
    void SetMaxCreateCount(int value) { m_MaxCreateCount = value; }
    const std::string& PoolName() const { return m_PoolName; }

private:
    Engine::GameObject* CreateObject();
    IGameObjectPoolStrategy& Strategy() const;
    bool IsCached(const Engine::GameObject* t) const;
    static void ResetToCache(Engine::GameObject* t);

    std::string m_PoolName;
    Engine::Ref<Engine::Transform> m_Root;
    PoolTemplate m_Prefab;
    int m_MaxCount = 10;
    int m_MaxCreateCount = -1;
    IGameObjectPoolStrategy* m_Strategy = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> m_CacheStack;
    int m_CreateCount = 0;
};

}  // namespace VadevFramework
