#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Bounds.h"

namespace Engine {

// A triangle mesh: vertex positions in its object's space, texture
// coordinates (one pair a vertex, or none: the mesh is drawn untextured),
// and triangles as three vertex indices each. Bounds are recomputed on request. Held by
// shared pointers (mesh filters and colliders share one). Main thread only.
class Mesh {
public:
    const std::vector<glm::vec3>& vertices() const { return m_Vertices; }
    void SetVertices(std::vector<glm::vec3> vertices) { m_Vertices = std::move(vertices); }
    const std::vector<glm::vec2>& uv() const { return m_UV; }
    void SetUV(std::vector<glm::vec2> uv) { m_UV = std::move(uv); }
    const std::vector<int>& triangles() const { return m_Triangles; }
    // Refused (kept as they were, an error line) unless the count is a
    // multiple of 3 and every index names a vertex.
    void SetTriangles(std::vector<int> triangles);
    const Bounds& bounds() const { return m_Bounds; }
    void RecalculateBounds();

private:
    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec2> m_UV;
    std::vector<int> m_Triangles;
    Bounds m_Bounds;
};

}  // namespace Engine
