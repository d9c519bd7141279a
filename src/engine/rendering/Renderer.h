#pragma once

#include <memory>

#include "engine/assets/Material.h"
#include "engine/core/Component.h"

namespace Engine {

// The base of what draws an object: whether it draws (enabled), its order
// among the transparent things of its layer and the material it draws with.
// Cameras draw it when they render (SceneDrawList). The material is the
// renderer's own copy once `material()` is asked for, as screens change a
// renderer's parameters without touching the shared one.
// Main thread only.
class Renderer : public Behaviour {
public:
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    const std::shared_ptr<Material>& sharedMaterial() const { return m_SharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        m_SharedMaterial = std::move(material);
        m_Instanced = false;
    }
    // The renderer's own material: a copy of the shared one made on first
    // use (a new empty one without a shared one).
    Material& material() {
        if (!m_Instanced) {
            m_SharedMaterial =
                m_SharedMaterial ? std::make_shared<Material>(*m_SharedMaterial) : std::make_shared<Material>();
            m_Instanced = true;
        }
        return *m_SharedMaterial;
    }

protected:
    Renderer() = default;

private:
    int m_SortingOrder = 0;
    std::shared_ptr<Material> m_SharedMaterial;
    bool m_Instanced = false;
};

// Draws its object's mesh filter's mesh.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
};

// Draws a sprite at its object.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
};

}  // namespace Engine
