#pragma once

#include <array>
#include <vector>

#include "engine/rendering/UIVertex.h"

namespace Engine {

// The mesh of a UI element while it is built and modified: vertices and
// triangles as index triples. A triangle stream lists three vertices per
// triangle without indices. Reused from build to build: clearing keeps the
// storage. Main thread only.
class VertexHelper {
public:
    void Clear() {
        m_Vertices.clear();
        m_Indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(m_Vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_Indices.size()); }

    void AddVert(const UIVertex& vertex) { m_Vertices.push_back(vertex); }
    // Indices naming no vertex are refused with an error line.
    void AddTriangle(int a, int b, int c);
    // Four vertices, as the triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    // Three vertices per triangle; a trailing one or two are ignored.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    // Replaces `stream` by the mesh as a triangle stream.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    const std::vector<UIVertex>& vertices() const { return m_Vertices; }

private:
    std::vector<UIVertex> m_Vertices;
    std::vector<int> m_Indices;
};

}  // namespace Engine
