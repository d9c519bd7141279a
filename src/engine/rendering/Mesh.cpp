#include "engine/rendering/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

void Mesh::SetTriangles(std::vector<int> triangles) {
    bool valid = triangles.size() % 3 == 0 && std::ranges::all_of(triangles, [this](int index) {
                     return index >= 0 && static_cast<size_t>(index) < m_Vertices.size();
                 });
    if (!valid) {
        Debug::LogError("Mesh: triangles refused: " + std::to_string(triangles.size()) + " indices over " +
                        std::to_string(m_Vertices.size()) + " vertices");
        return;
    }
    m_Triangles = std::move(triangles);
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = {};
        return;
    }
    glm::vec3 low = m_Vertices.front();
    glm::vec3 high = low;
    for (const glm::vec3& v : m_Vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    m_Bounds = {(low + high) * 0.5f, high - low};
}

}  // namespace Engine
