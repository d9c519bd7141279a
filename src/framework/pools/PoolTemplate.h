#pragma once

#include <memory>

#include "engine/core/GameObject.h"

namespace Engine {
class Prefab;
}

namespace VadevFramework {

// What a scene-object pool copies: a template asset (usually from a bundle)
// or a live scene object. Empty by default, and a live object reads as empty
// once it is destroyed. Main thread only.
class PoolTemplate {
public:
    PoolTemplate() = default;
    PoolTemplate(std::shared_ptr<Engine::Prefab> prefab) : m_Prefab(std::move(prefab)) {}
    PoolTemplate(Engine::GameObject* object) : m_Object(object) {}

    explicit operator bool() const { return m_Prefab || m_Object; }

    // A copy under `parent`, keeping the template's world placement; null when empty.
    Engine::GameObject* Instantiate(Engine::Transform* parent) const;
    // Destroys a live template; either kind is forgotten.
    void Destroy();

private:
    std::shared_ptr<Engine::Prefab> m_Prefab;
    Engine::Ref<Engine::GameObject> m_Object;
};

}  // namespace VadevFramework
