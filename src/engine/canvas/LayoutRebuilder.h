#pragma once

namespace Engine {

class RectTransform;

// A component that places the children of its element (a layout group).
// The engine calls SetLayout when a layout is rebuilt at once.
class ILayoutController {
public:
    virtual void SetLayout() = 0;

protected:
    ~ILayoutController() = default;
};

// Rebuilds an element's layout at once: every layout controller on the
// element's object places its children now. Main thread only.
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
};

}  // namespace Engine
