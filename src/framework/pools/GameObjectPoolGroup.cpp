/*
 * Maps names to owned pools and passes allocations and returns on to the pool found. Pools are
 * built here from a template or handed over ready made, and both ways check the name first. A
 * pool's scene objects are torn down through RemoveAllObject before the pool itself is freed.
 */
#include "framework/pools/GameObjectPoolGroup.h"

#include "engine/core/Debug.h"

namespace VadevFramework {

GameObjectPoolGroup::GameObjectPoolGroup(Engine::Transform* parent, IGameObjectPoolStrategy* strategy)
    : m_Parent(parent), m_Strategy(strategy) {}

bool GameObjectPoolGroup::IsNewName(const std::string& poolName) const {
    if (!HasPool(poolName)) return true;
    Engine::Debug::LogWarning("Already Init GameObjectPool:" + poolName);
    return false;
}

void GameObjectPoolGroup::AddPool(const std::string& poolName, PoolTemplate prefab, int maxCount, int initCount) {
    // Checked before InitPool, so a refused name creates no container.
    if (!IsNewName(poolName)) return;
    auto pool = std::make_unique<GameObjectPool>();
    // An empty template still takes up the name: the pool is kept, and its Allocate logs an error
    // and returns null.
    pool->InitPool(poolName, m_Parent.Get(), std::move(prefab), maxCount, initCount, m_Strategy);
    m_PoolMap.emplace(poolName, std::move(pool));
}

void GameObjectPoolGroup::AddPool(std::unique_ptr<GameObjectPool> pool) {
    if (!pool) return;
    if (!IsNewName(pool->PoolName())) {
        pool->RemoveAllObject(true, false);  // its container and copies would be left in the scene
        return;
    }
    const std::string name = pool->PoolName();
    m_PoolMap.emplace(name, std::move(pool));
}

void GameObjectPoolGroup::RemovePool(const std::string& poolName, bool destroyPrefab) {
    auto found = m_PoolMap.find(poolName);
    if (found == m_PoolMap.end()) return;
    // Erasing the entry alone would leave the container and copies in the scene, since
    // GameObjectPool has no destructor that removes them.
    found->second->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.erase(found);
}

void GameObjectPoolGroup::RemoveAllPool(bool destroyPrefab) {
    for (auto& [name, pool] : m_PoolMap) pool->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.clear();
}

Engine::GameObject* GameObjectPoolGroup::Allocate(const std::string& poolName) {
    auto found = m_PoolMap.find(poolName);
    if (found == m_PoolMap.end()) {
        Engine::Debug::LogError("Allocate Not Find Pool:" + poolName);
        return nullptr;
    }
    return found->second->Allocate();
}

void GameObjectPoolGroup::Recycle(const std::string& poolName, Engine::GameObject* obj) {
    auto found = m_PoolMap.find(poolName);
    if (found == m_PoolMap.end()) {
        Engine::Debug::LogError("Recycle Not Find Pool:" + poolName);
        return;
    }
    found->second->Recycle(obj);
}

void GameObjectPoolGroup::Recycle(Engine::GameObject* obj) {
    // The name is the only link back, so a copy renamed while handed out is looked up under its
    // new name and does not reach its own pool.
    if (obj) Recycle(obj->name(), obj);
}

}  // namespace VadevFramework
