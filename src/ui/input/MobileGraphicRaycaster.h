#pragma once

#include <vector>

#include "engine/events/BaseRaycaster.h"

namespace Engine {
class Canvas;
class Graphic;
}  // namespace Engine

namespace VadevFramework {

// A raycaster over the graphics of the canvas on its object at the
// pointer record's screen position (no pointer ray needed). Its event
// camera is worked out when it wakes and on Refresh; without one the
// viewport test uses the screen size and distances are 0. Main thread only.
class MobileGraphicRaycaster : public Engine::BaseRaycaster {
public:
    MobileGraphicRaycaster() = default;

    void Raycast(Engine::PointerEventData& eventData, std::vector<Engine::RaycastResult>& resultAppendList) override;
    Engine::Camera* eventCamera() const override { return m_EventCamera.Get(); }
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    void Refresh();

protected:
    void Awake() override;

private:
    Engine::Canvas* m_Canvas = nullptr;
    Engine::Ref<Engine::Camera> m_EventCamera;
    std::vector<Engine::Graphic*> _raycastResults;
};

}  // namespace VadevFramework
