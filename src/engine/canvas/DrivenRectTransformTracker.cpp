/*
 * Adds one entry per call and merges them on lookup: AnchorMinX and AnchorMinY added separately
 * for one rectangle read back as AnchorMin.
 */
#include "engine/canvas/DrivenRectTransformTracker.h"

#include "engine/canvas/RectTransform.h"

namespace Engine {

void DrivenRectTransformTracker::Add(RectTransform* rectTransform, DrivenTransformProperties properties) {
    if (rectTransform) m_Entries.push_back({Ref<RectTransform>(rectTransform), properties});
}

DrivenTransformProperties DrivenRectTransformTracker::DrivenProperties(const RectTransform* rectTransform) const {
    auto driven = DrivenTransformProperties::None;
    // The null test keeps a null query from matching entries whose rectangle was destroyed.
    for (const Entry& entry : m_Entries)
        if (rectTransform && entry.rectTransform.Get() == rectTransform) driven = driven | entry.properties;
    return driven;
}

}  // namespace Engine
