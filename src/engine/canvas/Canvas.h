#pragma once

#include "engine/base/EnumReflection.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Camera;

// Where a canvas draws: over the screen, in front of a camera, or as an
// object in the world (the glasses' panels).
NIMBO_ENUM(RenderMode, int, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

// The root of a UI tree: the elements under it belong to it. Its object is
// meant to carry a RectTransform. A camera-space or world-space canvas is
// seen through its world camera (null: none set). The sorting layer (an id,
// see SortingLayer) and order place its drawing among others; renderOrder
// is the order in which overlay canvases draw. Main thread only.
class Canvas final : public Behaviour {
public:
    Canvas() = default;

    RenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    // Higher orders are drawn, and hit by rays, in front of lower ones.
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    int sortingLayerID() const { return m_SortingLayerID; }
    void SetSortingLayerID(int id) { m_SortingLayerID = id; }
    int renderOrder() const { return m_RenderOrder; }
    void SetRenderOrder(int order) { m_RenderOrder = order; }
    Camera* worldCamera() const { return m_WorldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    // The topmost canvas at or above this one.
    Canvas* rootCanvas() const;

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    int m_SortingOrder = 0;
    int m_SortingLayerID = 0;
    int m_RenderOrder = 0;
    Ref<Camera> m_WorldCamera;
};

}  // namespace Engine
