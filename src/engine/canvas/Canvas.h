#pragma once

#include "engine/base/EnumReflection.h"
#include "engine/core/Component.h"

namespace Engine {

// Where a canvas draws: over the screen, in front of a camera, or as an
// object in the world (the glasses' panels).
NIMBO_ENUM(RenderMode, int, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

// The root of a UI tree: the elements under it belong to it. Its object is
// meant to carry a RectTransform. Main thread only.
class Canvas final : public Behaviour {
public:
    Canvas() = default;

    RenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    // Higher orders are drawn, and hit by rays, in front of lower ones.
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    int m_SortingOrder = 0;
};

}  // namespace Engine
