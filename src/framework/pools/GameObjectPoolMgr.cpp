/*
 * Gives the program one shared pool group and forwards the pool calls to it. Awake builds that
 * group under the manager's transform, so it must have run before any forwarding call, as none of
 * them checks m_Group. CreatePoolGroup and CreatePool use the same transform but hand ownership to
 * the caller.
 */
#include "framework/pools/GameObjectPoolMgr.h"

#include "framework/pools/AutoRecycleGameObject.h"

namespace VadevFramework {

void GameObjectPoolMgr::Awake() {
    MonoSingleton::Awake();
    // Templates may carry it; the framework has no other start-up of its own.
    AutoRecycleGameObject::RegisterType();
    m_Group = std::make_unique<GameObjectPoolGroup>(transform(), nullptr);
}

void GameObjectPoolMgr::AddPool(const std::string& poolName, PoolTemplate prefab, int maxCount, int initCount) {
    m_Group->AddPool(poolName, std::move(prefab), maxCount, initCount);
}

void GameObjectPoolMgr::RemovePool(const std::string& poolName, bool destroyPrefab) {
    m_Group->RemovePool(poolName, destroyPrefab);
}

void GameObjectPoolMgr::RemoveAllPool(bool destroyPrefab) { m_Group->RemoveAllPool(destroyPrefab); }

Engine::GameObject* GameObjectPoolMgr::Allocate(const std::string& poolName) { return m_Group->Allocate(poolName); }

void GameObjectPoolMgr::Recycle(const std::string& poolName, Engine::GameObject* obj) {
    m_Group->Recycle(poolName, obj);
}

void GameObjectPoolMgr::Recycle(Engine::GameObject* obj) { m_Group->Recycle(obj); }

std::unique_ptr<GameObjectPoolGroup> GameObjectPoolMgr::CreatePoolGroup(IGameObjectPoolStrategy* strategy) {
    // Freeing the group does not remove its pools' containers from the scene; the owner calls
    // RemoveAllPool for that first.
    return std::make_unique<GameObjectPoolGroup>(transform(), strategy);
}

std::unique_ptr<GameObjectPool> GameObjectPoolMgr::CreatePool(const std::string& poolName, PoolTemplate prefab,
                                                              int maxCount, int initCount,
                                                              IGameObjectPoolStrategy* strategy) {
    auto pool = std::make_unique<GameObjectPool>();
    // With an empty template InitPool does nothing, so the caller gets a pool that is not null but
    // cannot allocate.
    pool->InitPool(poolName, transform(), std::move(prefab), maxCount, initCount, strategy);
    return pool;
}

}  // namespace VadevFramework
