#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class RectTransform;

// Properties of a RectTransform that a layout component sets itself.
enum class DrivenTransformProperties : unsigned {
    None = 0,
    AnchoredPositionX = 1u << 0,
    AnchoredPositionY = 1u << 1,
    AnchorMinX = 1u << 2,
    AnchorMinY = 1u << 3,
    AnchorMaxX = 1u << 4,
    AnchorMaxY = 1u << 5,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties x, DrivenTransformProperties y) {
    return static_cast<DrivenTransformProperties>(static_cast<unsigned>(x) | static_cast<unsigned>(y));
}

// A layout component's record of the RectTransform properties it drives, so
// that nothing else is meant to set them; it enforces nothing. Clear
// releases them all.
class DrivenRectTransformTracker {
public:
    void Add(RectTransform* rectTransform, DrivenTransformProperties properties);
    void Clear() { m_Entries.clear(); }
    // The properties of `rectTransform` recorded so far.
    DrivenTransformProperties DrivenProperties(const RectTransform* rectTransform) const;

private:
    struct Entry {
        Ref<RectTransform> rectTransform;
        DrivenTransformProperties properties;
    };
    std::vector<Entry> m_Entries;
};

}  // namespace Engine
