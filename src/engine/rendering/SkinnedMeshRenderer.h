#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

namespace Engine {

// Draws a skinned mesh: each frame it is drawn, its mesh's vertices are
// moved by its blend shapes' weights, then placed by its bones (a vertex at
// the weighted sum of bone.localToWorld * bindpose[bone] over its four bone
// weights). The bone list is kept as handles: an entry may be empty, and a
// bone destroyed later reads as empty. A vertex whose bones are all empty,
// out of the list's range or without a bind pose stays where the
// renderer's own object puts it (logged once per renderer); a mesh without
// bone weights is drawn at the renderer's object. Weights are on a 0..100
// scale per blend-shape index; an index the mesh does not have is ignored.
// Main thread only.
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // The bones, as many as set; an empty or destroyed one is null.
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);
    int boneCount() const { return static_cast<int>(m_Bones.size()); }
    // Null for an empty, destroyed or out-of-range entry.
    Transform* GetBone(int index) const;
    Transform* rootBone() const { return m_RootBone.Get(); }
    void SetRootBone(Transform* bone) { m_RootBone = Ref<Transform>(bone); }

    // 0 for an index the mesh does not have.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // The mesh's vertices in world space as this frame draws them: blend
    // shapes, then bones. Refills `out` (keeping its storage).
    void BakeWorldVertices(std::vector<glm::vec3>& out) const;

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<Ref<Transform>> m_Bones;
    Ref<Transform> m_RootBone;
    std::vector<float> m_Weights;  // per blend-shape index of the mesh
    mutable bool m_LoggedUnbound = false;
    mutable std::vector<glm::mat4> m_BoneMatrices;
    mutable std::vector<char> m_BoneValid;
};

}  // namespace Engine
