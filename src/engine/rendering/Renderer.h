#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Component.h"

namespace Engine {

// The base of what draws an object: whether it draws (enabled), its order
// among the transparent things of its layer and its materials, one a
// material slot (a mesh's sub-mesh i draws with slot i). Cameras draw it
// when they render (SceneDrawList). A slot's material is the renderer's own
// copy once `material()` or `materials()` is asked for, as screens change a
// renderer's parameters without touching the shared one; slot 0 is what
// `sharedMaterial()` and `material()` reach. Main thread only.
class Renderer : public Behaviour {
public:
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    // Slot 0; null when the renderer has no slot.
    const std::shared_ptr<Material>& sharedMaterial() const;
    // Sets slot 0 (making it when there is none), shared again.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own material of slot 0: a copy of the shared one made
    // on first use (a new empty one without a shared one).
    Material& material();

    // Every slot, as set (entries may be null).
    std::vector<std::shared_ptr<Material>> sharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Every slot as the renderer's own copy, made on first use for each
    // (a null slot stays null).
    std::vector<std::shared_ptr<Material>> materials();
    // Sets every slot to these materials as the renderer's own.
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    int materialCount() const { return static_cast<int>(m_Slots.size()); }
    // The material slot `index` draws with; null past the slots. No copy is made.
    const Material* SlotMaterial(int index) const;

protected:
    Renderer() = default;

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool own = false;  // the renderer's copy
    };

    static void MakeOwn(Slot& slot);

    int m_SortingOrder = 0;
    std::vector<Slot> m_Slots;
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
