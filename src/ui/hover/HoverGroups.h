#pragma once

#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Object.h"

namespace VadevFramework {

// The canvas groups a hover behaviour shows or hides together.
using HoverGroups = std::vector<Engine::Ref<Engine::CanvasGroup>>;

// Shows (alpha 1, blocking rays) or hides (alpha 0, not blocking) every live group.
void SetHoverGroups(const HoverGroups& groups, bool active);

}  // namespace VadevFramework
