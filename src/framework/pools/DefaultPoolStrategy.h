#pragma once

#include "framework/core/Singleton.h"
#include "framework/pools/IGameObjectPoolStrategy.h"

namespace VadevFramework {

// The strategy of a pool that names none: its container is inactive, so
// every cached copy under it is hidden; copies are handed out and taken back
// as they are.
class DefaultPoolStrategy : public Singleton<DefaultPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessContainer(Engine::GameObject* container) override;
    void OnAllocate(Engine::GameObject* /*result*/) override {}
    void OnRecycle(Engine::GameObject* /*result*/) override {}

private:
    friend class Singleton<DefaultPoolStrategy>;
    DefaultPoolStrategy() = default;
};

}  // namespace VadevFramework
