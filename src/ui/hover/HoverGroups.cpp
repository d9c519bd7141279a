/*
 * Switches a set of canvas groups together, skipping those whose object is gone.
 */
#include "ui/hover/HoverGroups.h"

#include "ui/widgets/CanvasGroupExtends.h"

namespace VadevFramework {

void SetHoverGroups(const HoverGroups& groups, bool active) {
    for (const auto& group : groups)
        if (Engine::CanvasGroup* live = group.Get()) CanvasGroupExtends::SetActive(live, active);
}

}  // namespace VadevFramework
