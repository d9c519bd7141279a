/*
 * Lookup is a linear scan by element id, and both setters share one find-or-append helper, so
 * setting a style and then a colour for element 7 leaves a single item that holds both.
 */
#include "avatar/records/AvatarRefs.h"

#include <algorithm>

namespace Nimbo {
namespace {

RefsItem& RefOfElement(std::vector<RefsItem>& refs, int elementId) {
    if (RefsItem* ref = AvatarRefs::Find(refs, elementId)) return *ref;
    // Appending can reallocate the vector, so pointers and references to items obtained earlier
    // must not be used after a setter call.
    return refs.emplace_back(RefsItem{elementId, std::nullopt, std::nullopt});
}

}  // namespace

RefsItem* AvatarRefs::Find(std::vector<RefsItem>& refs, int elementId) {
    const auto found =
        std::find_if(refs.begin(), refs.end(), [elementId](const RefsItem& ref) { return ref.ElementId == elementId; });
    return found == refs.end() ? nullptr : &*found;
}

const RefsItem* AvatarRefs::Find(const std::vector<RefsItem>& refs, int elementId) {
    // The cast only reuses the search above: nothing is written, and the result is const again.
    return Find(const_cast<std::vector<RefsItem>&>(refs), elementId);
}

RefsItem& AvatarRefs::SetStyle(std::vector<RefsItem>& refs, int elementId, int styleId) {
    RefsItem& ref = RefOfElement(refs, elementId);
    ref.StyleId = styleId;
    return ref;
}

RefsItem& AvatarRefs::SetColor(std::vector<RefsItem>& refs, int elementId, int colorId) {
    RefsItem& ref = RefOfElement(refs, elementId);
    ref.ColorId = colorId;
    return ref;
}

}  // namespace Nimbo
