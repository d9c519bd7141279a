#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/pools/GameObjectPool.h"
#include "framework/pools/IGameObjectPoolStrategy.h"
#include "framework/pools/PoolTemplate.h"

namespace VadevFramework {

// Scene-object pools kept by name. The group owns its pools; their
// containers go under the group's parent, and the pools it makes share its
// strategy (null: the default one). Since every copy is named after its
// pool, a copy finds its pool by its name (Recycle(obj)). Unknown pool names
// are logged and give nothing. Main thread only.
class GameObjectPoolGroup {
public:
    GameObjectPoolGroup(Engine::Transform* parent, IGameObjectPoolStrategy* strategy);

    bool HasPool(const std::string& name) const { return m_PoolMap.contains(name); }
    // A name already kept gets a warning line and changes nothing.
    void AddPool(const std::string& poolName, PoolTemplate prefab, int maxCount, int initCount);
    // Keeps the pool under its own name; for a name already kept, the same
    // warning, and the refused pool's container and cached copies are
    // destroyed (its template is left alone).
    void AddPool(std::unique_ptr<GameObjectPool> pool);
    // Destroys the pool's cached copies and container (and, with
    // destroyPrefab, its template) and forgets it.
    void RemovePool(const std::string& poolName, bool destroyPrefab);
    void RemoveAllPool(bool destroyPrefab);
    Engine::GameObject* Allocate(const std::string& poolName);
    void Recycle(const std::string& poolName, Engine::GameObject* obj);
    // To the pool named as the copy.
    void Recycle(Engine::GameObject* obj);

private:
    // False, with the warning, for a name already kept.
    bool IsNewName(const std::string& poolName) const;

    Engine::Ref<Engine::Transform> m_Parent;
    IGameObjectPoolStrategy* m_Strategy;
    std::map<std::string, std::unique_ptr<GameObjectPool>> m_PoolMap;
};

}  // namespace VadevFramework
