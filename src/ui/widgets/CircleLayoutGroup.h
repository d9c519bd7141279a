#pragma once

#include <vector>

#include "engine/canvas/DrivenRectTransformTracker.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"

namespace VadevFramework {

// Puts the active children of its UI node on a circle of radius m_Radius
// around the node's centre: the first straight above it, the others
// following clockwise at equal angles. It drives those children's anchored
// positions and anchors (both set to the centre) while it is enabled.
// The layout is refreshed when the component is enabled, when the radius
// changes, and on the frame after the node's children changed (so that a
// new child is in place first). A child that is itself inactive is left
// where it is and takes no slot. Main thread only.
class CircleLayoutGroup : public Engine::MonoBehaviour {
public:
    CircleLayoutGroup() = default;

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

    // The children placed at the last refresh, in slot order.
    const std::vector<Engine::Ref<Engine::RectTransform>>& children() const { return m_Children; }
    const Engine::DrivenRectTransformTracker& tracker() const { return m_Tracker; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;

private:
    void Refresh();
    Engine::Routine RefreshNextFrame();

    float m_Radius = 100;
    Engine::DrivenRectTransformTracker m_Tracker;
    std::vector<Engine::Ref<Engine::RectTransform>> m_Children;
    Engine::Coroutine m_PendingRefresh;
};

}  // namespace VadevFramework
