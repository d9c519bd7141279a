#pragma once

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/core/MonoBehaviour.h"

namespace Engine {

class RectTransform;

// Stacks the active children of its element one after another, `spacing`
// apart: a vertical group from its top edge down, each child centred
// across; a horizontal one from its left edge rightwards, each centred
// vertically. With `fitSize` the element's own length along the axis
// becomes the stack's (as a content-size fitter would make it). The stack
// is rebuilt at a forced rebuild (LayoutRebuilder) and in the late update
// of a frame in which the children changed or the group was enabled.
// Main thread only.
class HorizontalOrVerticalLayoutGroup : public MonoBehaviour, public ILayoutController {
public:
    void SetLayout() override;

    float spacing = 0;
    bool fitSize = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}
    void OnEnable() override { m_Dirty = true; }
    void OnTransformChildrenChanged() override { m_Dirty = true; }
    void LateUpdate() override;

private:
    bool m_Vertical;
    bool m_Dirty = true;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace Engine
