#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/Ray.h"
#include "engine/events/BaseRaycaster.h"

namespace Engine {
class Canvas;
class Graphic;
}  // namespace Engine

namespace VadevFramework {

// The raycaster over the graphics of the canvas on its object, along the
// current pointer ray (RayManager): the ray's point on the canvas plane is
// taken to the event camera's screen, and the front graphic under that
// screen point is the canvas's one hit. No pointer ray, no event camera, a
// point outside the view, or a ray parallel to the canvas or meeting it
// behind its origin: no hit. Main thread only.
class SuperGraphicRaycaster : public Engine::BaseRaycaster {
public:
    SuperGraphicRaycaster() = default;

    void Raycast(Engine::PointerEventData& eventData, std::vector<Engine::RaycastResult>& resultAppendList) override;
    // Worked out on every read.
    Engine::Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    // The screen position at which `ray` meets the canvas; nothing when it
    // does not (parallel, behind its origin, or behind the camera). Without
    // a camera, the record's screen position.
    virtual std::optional<glm::vec2> GetEventPosition(const Engine::Ray& ray, const Engine::Camera* camera,
                                                      const Engine::PointerEventData& eventData);

protected:
    void Awake() override;
    Engine::Canvas* canvas() const { return m_Canvas; }

    Engine::Canvas* m_Canvas = nullptr;
    std::vector<Engine::Graphic*> _raycastResults;
};

}  // namespace VadevFramework
