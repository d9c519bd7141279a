/*
 * Builds indexed triangles from single triangles, quads or streams, and unrolls them again into
 * three vertices per triangle.
 */
#include "engine/rendering/VertexHelper.h"

#include "engine/core/Debug.h"

namespace Engine {

void VertexHelper::AddTriangle(int a, int b, int c) {
    int count = currentVertCount();
    auto valid = [count](int index) { return index >= 0 && index < count; };
    // One bad index drops the whole triangle, so m_Indices stays a list of complete triples.
    if (!valid(a) || !valid(b) || !valid(c)) {
        Debug::LogError("VertexHelper: a triangle names a vertex that does not exist");
        return;
    }
    m_Indices.insert(m_Indices.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Indices count from the vertices already there: after 4 vertices a quad gives (4, 5, 6) and
    // (6, 7, 4).
    int first = currentVertCount();
    for (const UIVertex& vertex : quad) AddVert(vertex);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // Adding to i rather than subtracting from the unsigned size keeps an empty stream from
    // wrapping round.
    for (size_t i = 0; i + 2 < stream.size(); i += 3) {
        int first = currentVertCount();
        AddVert(stream[i]);
        AddVert(stream[i + 1]);
        AddVert(stream[i + 2]);
        AddTriangle(first, first + 1, first + 2);
    }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    // AddTriangle has checked each index; a quad comes out as six vertices.
    for (int index : m_Indices) stream.push_back(m_Vertices[static_cast<size_t>(index)]);
}

}  // namespace Engine
