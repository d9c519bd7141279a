#pragma once

#include <memory>
#include <string>

#include "framework/core/MonoSingleton.h"
#include "framework/pools/GameObjectPoolGroup.h"

namespace VadevFramework {

// The system's scene-object pools: one group (Group) whose pools' containers
// sit under the manager's object, with the default strategy. Screens add
// their pools when they are created and take copies by pool name; copies
// find their way back by their name. It also makes stand-alone groups and
// pools under its object that it does not keep. The pools go with the
// manager's object. Main thread only.
class GameObjectPoolMgr : public MonoSingleton<GameObjectPoolMgr> {
public:
    GameObjectPoolGroup& Group() { return *m_Group; }

    void AddPool(const std::string& poolName, PoolTemplate prefab, int maxCount, int initCount);
    void RemovePool(const std::string& poolName, bool destroyPrefab);
    void RemoveAllPool(bool destroyPrefab);
    Engine::GameObject* Allocate(const std::string& poolName);
    void Recycle(const std::string& poolName, Engine::GameObject* obj);
    void Recycle(Engine::GameObject* obj);

    std::unique_ptr<GameObjectPoolGroup> CreatePoolGroup(IGameObjectPoolStrategy* strategy);
    // A null strategy is the default one.
    std::unique_ptr<GameObjectPool> CreatePool(const std::string& poolName, PoolTemplate prefab, int maxCount,
                                               int initCount, IGameObjectPoolStrategy* strategy);

protected:
    void Awake() override;

private:
    std::unique_ptr<GameObjectPoolGroup> m_Group;
};

}  // namespace VadevFramework
