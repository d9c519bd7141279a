/*
 * Makes copies of a template and keeps the spare ones on a stack of weak references, while the
 * container holds them in the scene. InitPool must come first, since it sets the template,
 * container and strategy the rest relies on. Allocate pops a live copy or makes one; Recycle
 * parents a copy under the container and pushes it, or destroys it when the cache is full.
 */
#include "framework/pools/GameObjectPool.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/pools/DefaultPoolStrategy.h"
#include "framework/pools/PoolObjectComponent.h"

namespace VadevFramework {

void GameObjectPool::InitPool(std::string poolName, Engine::Transform* parent, PoolTemplate prefab, int maxCount,
                              int initCount, IGameObjectPoolStrategy* strategy) {
    if (m_Prefab) {
        Engine::Debug::LogError("Already Init GameObjectPool.");
        return;
    }
    if (!prefab) return;
    m_Strategy = strategy ? strategy : &DefaultPoolStrategy::Instance();
    m_PoolName = std::move(poolName);
    Engine::GameObject* container = Engine::GameObject::Create(m_PoolName);
    container->transform()->SetParent(parent, true);
    m_Root = Engine::Ref<Engine::Transform>(container->transform());
    // The container is prepared before any copy exists, so copies made in advance start out under
    // an inactive parent with the default strategy.
    m_Strategy->ProcessContainer(container);
    m_Prefab = std::move(prefab);
    m_MaxCount = maxCount;
    if (maxCount >= 1) initCount = std::min(initCount, maxCount);
    // Recycle reads m_MaxCount and CreateObject reads m_Prefab, so both are set before this loop.
    // A null from CreateObject is ignored by Recycle.
    for (int i = 0; i < initCount; ++i) Recycle(CreateObject());
}

IGameObjectPoolStrategy& GameObjectPool::Strategy() const {
    return m_Strategy ? *m_Strategy : DefaultPoolStrategy::Instance();
}

Engine::GameObject* GameObjectPool::CreateObject() {
    if ((m_MaxCreateCount >= 1 && m_CreateCount >= m_MaxCreateCount) || !m_Prefab) return nullptr;
    // The count never goes down, even when copies are destroyed, and includes those made in
    // advance: after 3 of them, a limit of 5 leaves two more.
    ++m_CreateCount;
    Engine::GameObject* copy = m_Prefab.Instantiate(m_Root.Get());
    if (copy) copy->SetName(m_PoolName);
    return copy;
}

Engine::GameObject* GameObjectPool::Allocate() {
    Engine::GameObject* result = nullptr;
    while (!result && !m_CacheStack.empty()) {
        result = m_CacheStack.back().Get();
        m_CacheStack.pop_back();
    }
    if (!result) {
        if (!m_Prefab) {
            Engine::Debug::LogError("GameObjectPool Not Init With Prefab.");
            return nullptr;
        }
        result = CreateObject();
    }
    if (result) Strategy().OnAllocate(result);
    return result;
}

bool GameObjectPool::IsCached(const Engine::GameObject* t) const {
    return std::any_of(m_CacheStack.begin(), m_CacheStack.end(),
                       [t](const Engine::Ref<Engine::GameObject>& cached) { return cached.Get() == t; });
}

void GameObjectPool::ResetToCache(Engine::GameObject* t) {
    if (auto* component = t->GetComponent<PoolObjectComponent>()) component->OnReset2Cache();
}

void GameObjectPool::Recycle(Engine::GameObject* t) {
    if (!t || !t->IsAlive()) return;
    if (IsCached(t)) {
        Engine::Debug::LogError("GameObjectPool Already Recycled:" + m_PoolName);
        return;
    }
    // With a limit of 2 and two copies cached, a third is reset and destroyed without reaching the
    // strategy's OnRecycle.
    if (m_MaxCount >= 1 && CurrentCount() >= m_MaxCount) {
        ResetToCache(t);
        Engine::Object::Destroy(t);
        return;
    }
    t->transform()->SetParent(m_Root.Get(), true);
    Strategy().OnRecycle(t);
    m_CacheStack.emplace_back(t);
    // Reset runs once the copy is on the stack, so a reset handler that recycles the same copy
    // again is refused by IsCached.
    ResetToCache(t);
}

void GameObjectPool::RemoveAllObject(bool destroySelf, bool destroyPrefab) {
    if (destroyPrefab && m_Prefab) m_Prefab.Destroy();
    if (destroySelf) {
        if (Engine::Transform* root = m_Root.Get()) Engine::Object::Destroy(root->gameObject());
        m_Root = {};
        // The cached copies are children of the container and go with it, so only their references
        // are dropped here.
        m_CacheStack.clear();
        return;
    }
    while (!m_CacheStack.empty()) {
        Engine::Object::Destroy(m_CacheStack.back().Get());
        m_CacheStack.pop_back();
    }
}

void GameObjectPool::SetMaxCacheCount(int value) {
    m_MaxCount = value;
    // Lowering the limit to 3 with five cached destroys the last two pushed; a limit of 0 ends the
    // loop at once.
    while (m_MaxCount >= 1 && CurrentCount() > m_MaxCount) {
        Engine::Object::Destroy(m_CacheStack.back().Get());
        m_CacheStack.pop_back();
    }
}

}  // namespace VadevFramework
