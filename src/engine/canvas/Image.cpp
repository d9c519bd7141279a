#include "engine/canvas/Image.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/rendering/VertexHelper.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
    float clamped = std::clamp(amount, 0.0f, 1.0f);
    if (clamped == m_FillAmount) return;
    m_FillAmount = clamped;
    SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    bool linear = m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical;
    RectTransform* rect = rectTransform();
    if (m_Type != ImageType::Filled || !linear || !rect) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    if (m_FillAmount <= 0) return;
    Rect r = rect->rect();
    glm::vec2 low = r.min();
    glm::vec2 high = r.max();
    glm::vec2 uvHigh{1, 1};
    int axis = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
    high[axis] = low[axis] + (high[axis] - low[axis]) * m_FillAmount;
    uvHigh[axis] = m_FillAmount;
    vh.AddUIVertexQuad({MakeVertex(low, {0, 0}), MakeVertex({low.x, high.y}, {0, uvHigh.y}), MakeVertex(high, uvHigh),
                        MakeVertex({high.x, low.y}, {uvHigh.x, 0})});
}

}  // namespace Engine
