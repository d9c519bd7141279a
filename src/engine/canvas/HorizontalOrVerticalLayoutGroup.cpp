/*
 * Lines up the active child rectangles along one axis and centres them on the other, once per
 * LateUpdate while marked dirty. A first pass collects the children and their total length, which
 * can then become the group's own size; a second pass places them.
 */
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"

#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::LateUpdate() {
    if (m_Dirty) SetLayout();
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    m_Dirty = false;
    auto* node = dynamic_cast<RectTransform*>(transform());
    if (!node) return;
    std::vector<RectTransform*> children;
    float length = 0;
    for (int i = 0; i < node->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(node->GetChild(i));
        if (!child || !child->IsAlive() || !child->gameObject()->activeSelf()) continue;
        const Rect size = child->rect();
        // Spacing goes only between children: three of height 20 with spacing 5 give 70, not 75.
        length += (children.empty() ? 0 : spacing) + (m_Vertical ? size.height : size.width);
        children.push_back(child);
    }
    if (fitSize) {
        glm::vec2 sizeDelta = node->sizeDelta();
        sizeDelta[m_Vertical ? 1 : 0] = length;
        node->SetSizeDelta(sizeDelta);
    }
    // Read after the resize above, so that children are placed in the new area.
    const Rect area = node->rect();
    float offset = 0;
    for (RectTransform* child : children) {
        const Rect size = child->rect();
        const glm::vec2 pivot = child->pivot();
        glm::vec3 place = child->localPosition();
        if (m_Vertical) {
            place.x = area.x + area.width * 0.5f + (pivot.x - 0.5f) * size.width;
            // Vertical layout runs down from the top edge. With yMax 50, spacing 5 and children 20
            // high with pivot 0.5, the first lands at 40 and the second, at offset 25, at 15.
            place.y = area.yMax() - offset - size.height * (1 - pivot.y);
            offset += size.height + spacing;
        } else {
            place.x = area.x + offset + size.width * pivot.x;
            place.y = area.y + area.height * 0.5f + (pivot.y - 0.5f) * size.height;
            offset += size.width + spacing;
        }
        child->SetLocalPosition(place);
    }
}

}  // namespace Engine
