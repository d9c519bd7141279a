#pragma once

namespace Engine {
class GameObject;
}

namespace VadevFramework {

// What a scene-object pool does with its container and its copies: called
// once with the pool's new container, then with each copy handed out and
// each copy taken back. Strategies are shared by pools and outlive them.
class IGameObjectPoolStrategy {
public:
    virtual ~IGameObjectPoolStrategy() = default;
    virtual void ProcessContainer(Engine::GameObject* container) = 0;
    virtual void OnAllocate(Engine::GameObject* result) = 0;
    virtual void OnRecycle(Engine::GameObject* result) = 0;
};

}  // namespace VadevFramework
