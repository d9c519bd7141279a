#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/rendering/Mesh.h"

namespace Engine {

// The triangles of a mesh in its object's space, placed with the object.
// Both faces of a triangle are hit. Without a mesh it hits nothing.
// Main thread only.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace Engine
