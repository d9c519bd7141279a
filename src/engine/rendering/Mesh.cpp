/*
 * Holds a mesh's triangles, blend shapes and bounds, and checks what is put in. Sub-meshes are the
 * source for the triangles; the joined list is rebuilt from them after a change. Refused input is
 * logged and leaves the mesh as it was. Indices and deltas are checked against the present
 * vertices, so the vertices must be set first.
 */
#include "engine/rendering/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

bool Mesh::ValidTriangles(const std::vector<int>& triangles) const {
    // With 3 vertices, 0 1 2 passes, 0 1 3 is out of range, and 0 1 is no whole triangle. An empty
    // list is valid.
    bool valid = triangles.size() % 3 == 0 && std::ranges::all_of(triangles, [this](int index) {
                     return index >= 0 && static_cast<size_t>(index) < m_Vertices.size();
                 });
    if (!valid)
        Debug::LogError("Mesh: triangles refused: " + std::to_string(triangles.size()) + " indices over " +
                        std::to_string(m_Vertices.size()) + " vertices");
    return valid;
}

// Must follow each change to the sub-meshes, or the joined list goes stale.
void Mesh::JoinSubMeshes() {
    m_Triangles.clear();
    for (const std::vector<int>& subMesh : m_SubMeshes)
        m_Triangles.insert(m_Triangles.end(), subMesh.begin(), subMesh.end());
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (!ValidTriangles(triangles)) return;
    // Replaces all sub-meshes with a single one, unlike the overload that takes an index.
    m_SubMeshes.assign(1, std::move(triangles));
    JoinSubMeshes();
}

void Mesh::SetSubMeshCount(int count) {
    // At least one sub-mesh stays, even for zero or a negative count. Shrinking drops the last
    // ones with their triangles; growing adds empty ones.
    m_SubMeshes.resize(static_cast<size_t>(std::max(count, 1)));
    JoinSubMeshes();
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // A shared empty list, so that a bad index can still return a reference that stays valid.
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < subMeshCount() ? m_SubMeshes[static_cast<size_t>(subMesh)] : none;
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh: no sub-mesh " + std::to_string(subMesh) + " of " + std::to_string(subMeshCount()));
        return;
    }
    if (!ValidTriangles(triangles)) return;
    m_SubMeshes[static_cast<size_t>(subMesh)] = std::move(triangles);
    JoinSubMeshes();
}

const std::string& Mesh::GetBlendShapeName(int shapeIndex) const {
    static const std::string none;
    return shapeIndex >= 0 && shapeIndex < blendShapeCount() ? m_BlendShapes[static_cast<size_t>(shapeIndex)].name
                                                             : none;
}

int Mesh::GetBlendShapeIndex(const std::string& name) const {
    auto found = std::ranges::find(m_BlendShapes, name, &BlendShape::name);
    // The first match wins; the position found is the shape index that the other getters take.
    return found == m_BlendShapes.end() ? -1 : static_cast<int>(found - m_BlendShapes.begin());
}

const Mesh::BlendShapeFrame* Mesh::GetBlendShapeFrame(int shapeIndex) const {
    return shapeIndex >= 0 && shapeIndex < blendShapeCount() ? &m_BlendShapes[static_cast<size_t>(shapeIndex)].frame
                                                             : nullptr;
}

// A shape has one frame here, so a second call with the same name is refused rather than adding to
// it.
void Mesh::AddBlendShapeFrame(const std::string& shapeName, float frameWeight, std::vector<glm::vec3> deltaVertices) {
    std::string reason;
    if (deltaVertices.size() != m_Vertices.size())
        reason =
            std::to_string(deltaVertices.size()) + " deltas over " + std::to_string(m_Vertices.size()) + " vertices";
    else if (!(frameWeight > 0))
        reason = "the frame weight is not above 0";
    else if (GetBlendShapeIndex(shapeName) >= 0)
        reason = "the name is taken";
    // Holds the first check that failed; the weight test is written negated so that NaN is refused
    // too.
    if (!reason.empty()) {
        Debug::LogError("Mesh: blend shape \"" + shapeName + "\" refused: " + reason);
        return;
    }
    m_BlendShapes.push_back({shapeName, {frameWeight, std::move(deltaVertices)}});
}

// Runs when called: the triangle and blend shape setters above leave the bounds alone, and blend
// shape deltas are not counted.
void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    glm::vec3 low = m_Vertices.front();
    glm::vec3 high = low;
    for (const glm::vec3& v : m_Vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    // Middle and full size: corners (0, 0, 0) and (2, 4, 0) give (1, 2, 0) and (2, 4, 0).
    m_Bounds = {(low + high) * 0.5f, high - low};
}

}  // namespace Engine
