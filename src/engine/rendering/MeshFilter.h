#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/rendering/Mesh.h"

namespace Engine {

// Holds the mesh that its object's mesh renderer shows. Main thread only.
class MeshFilter final : public Component {
public:
    MeshFilter() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace Engine
