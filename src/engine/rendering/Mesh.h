#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Asset.h"
#include "engine/base/Bounds.h"

namespace Engine {

// How one vertex follows the bones of a skinned mesh: up to four bones by
// their index in the renderer's bone list, each with its weight (weights of
// unused entries are 0).
struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0, 0, 0, 0};
};

// A triangle mesh: vertex positions in its object's space, texture
// coordinates (one pair a vertex, or none: the mesh is drawn untextured),
// and triangles as three vertex indices each, one list per sub-mesh (a
// renderer draws sub-mesh i with its material i). A skinned mesh adds a
// bone weight per vertex, the bind poses (per bone, the matrix from the
// mesh's space into the bone's space at rest) and blend shapes (named
// offsets of every vertex, applied by weight). Bounds are recomputed on
// request. Held by shared pointers (mesh filters, skinned mesh renderers
// and colliders share one); a mesh in a bundle is an asset. Main thread only.
class Mesh : public Asset {
public:
    static constexpr const char* kAssetType = "Mesh";

    struct BlendShapeFrame {
        float weight = 100;  // the shape's weight at which the deltas apply fully
        std::vector<glm::vec3> deltaVertices;
    };

    const std::vector<glm::vec3>& vertices() const { return m_Vertices; }
    void SetVertices(std::vector<glm::vec3> vertices) { m_Vertices = std::move(vertices); }
    int vertexCount() const { return static_cast<int>(m_Vertices.size()); }
    const std::vector<glm::vec2>& uv() const { return m_UV; }
    void SetUV(std::vector<glm::vec2> uv) { m_UV = std::move(uv); }

    // Every sub-mesh's triangles, one after the other.
    const std::vector<int>& triangles() const { return m_Triangles; }
    // Makes the mesh one sub-mesh with these triangles. Refused (kept as
    // they were, an error line) unless the count is a multiple of 3 and
    // every index names a vertex; so is each SetTriangles below.
    void SetTriangles(std::vector<int> triangles);
    int subMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    // Grows (with empty sub-meshes) or shrinks the list; at least one.
    void SetSubMeshCount(int count);
    // Empty for a sub-mesh the mesh does not have.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // A sub-mesh past the count is refused with an error line.
    void SetTriangles(std::vector<int> triangles, int subMesh);

    const std::vector<BoneWeight>& boneWeights() const { return m_BoneWeights; }
    // One a vertex (or none: the mesh is not skinned).
    void SetBoneWeights(std::vector<BoneWeight> weights) { m_BoneWeights = std::move(weights); }
    const std::vector<glm::mat4>& bindposes() const { return m_Bindposes; }
    void SetBindposes(std::vector<glm::mat4> bindposes) { m_Bindposes = std::move(bindposes); }

    int blendShapeCount() const { return static_cast<int>(m_BlendShapes.size()); }
    // Empty for an index out of range.
    const std::string& GetBlendShapeName(int shapeIndex) const;
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(const std::string& name) const;
    // Null for an index out of range.
    const BlendShapeFrame* GetBlendShapeFrame(int shapeIndex) const;
    // Adds a shape of that name with one frame: the offset of every vertex
    // at `frameWeight` (above 0). Refused with an error line when the deltas
    // are not one a vertex, the weight is not above 0 or the name is taken.
    void AddBlendShapeFrame(const std::string& shapeName, float frameWeight, std::vector<glm::vec3> deltaVertices);
    void ClearBlendShapes() { m_BlendShapes.clear(); }

    const Bounds& bounds() const { return m_Bounds; }
    void RecalculateBounds();

private:
    struct BlendShape {
        std::string name;
        BlendShapeFrame frame;
    };

    bool ValidTriangles(const std::vector<int>& triangles) const;
    void JoinSubMeshes();

    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec2> m_UV;
    std::vector<std::vector<int>> m_SubMeshes{1};
    std::vector<int> m_Triangles;
    std::vector<BoneWeight> m_BoneWeights;
    std::vector<glm::mat4> m_Bindposes;
    std::vector<BlendShape> m_BlendShapes;
    Bounds m_Bounds;
};

}  // namespace Engine
