#pragma once

#include <vector>

#include "avatar/records/AvatarRecords.h"

namespace Nimbo {

// The choices of a figure (its refs): at most one per element, so every
// change first looks for the element's ref and appends one only when there
// is none, in the order the elements are first chosen. Stateless; main
// thread only.
class AvatarRefs {
public:
    AvatarRefs() = delete;

    // The element's first ref; null for none.
    static RefsItem* Find(std::vector<RefsItem>& refs, int elementId);
    static const RefsItem* Find(const std::vector<RefsItem>& refs, int elementId);
    // The element's ref with the style set (a new ref has no colour).
    static RefsItem& SetStyle(std::vector<RefsItem>& refs, int elementId, int styleId);
    // The element's ref with the colour set (a new ref has no style).
    static RefsItem& SetColor(std::vector<RefsItem>& refs, int elementId, int colorId);
};

}  // namespace Nimbo
