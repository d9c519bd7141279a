#include "engine/canvas/Text.h"

#include "engine/canvas/RectTransform.h"
#include "engine/rendering/VertexHelper.h"

namespace Engine {

void Text::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    Rect r = rect->rect();
    float size = static_cast<float>(m_FontSize);
    float bottom = r.center().y - size / 2;
    float left = r.xMin();
    for (char glyph : m_Text) {
        if (glyph != ' ') {
            glm::vec2 low{left, bottom};
            glm::vec2 high{left + size, bottom + size};
            vh.AddUIVertexQuad({MakeVertex(low, {0, 0}), MakeVertex({low.x, high.y}, {0, 1}), MakeVertex(high, {1, 1}),
                                MakeVertex({high.x, low.y}, {1, 0})});
        }
        left += size;
    }
}

}  // namespace Engine
