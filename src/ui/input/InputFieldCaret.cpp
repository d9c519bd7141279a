/*
 * Stores the quads a text field hands over and rebuilds the mesh from them on demand; an empty
 * list leaves the mesh empty, so nothing is drawn.
 */
#include "ui/input/InputFieldCaret.h"

#include "engine/rendering/VertexHelper.h"

namespace VadevFramework {

void InputFieldCaret::SetQuads(const std::vector<Quad>& quads) {
    if (quads == m_Quads) return;
    m_Quads = quads;
    SetVerticesDirty();
}

void InputFieldCaret::OnPopulateMesh(Engine::VertexHelper& vh) {
    vh.Clear();
    for (const Quad& quad : m_Quads) {
        const glm::vec2 low = quad.rect.min();
        const glm::vec2 high = quad.rect.max();
        // Corners run around the rectangle from low, by way of the upper left, to high and the
        // lower right.
        std::array<Engine::UIVertex, 4> corners{MakeVertex(low, {0, 0}), MakeVertex({low.x, high.y}, {0, 1}),
                                                MakeVertex(high, {1, 1}), MakeVertex({high.x, low.y}, {1, 0})};
        for (Engine::UIVertex& corner : corners) corner.color = quad.color;
        vh.AddUIVertexQuad(corners);
    }
}

}  // namespace VadevFramework
