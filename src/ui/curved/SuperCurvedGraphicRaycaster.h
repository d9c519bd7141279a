#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"
#include "ui/input/SuperGraphicRaycaster.h"

namespace Engine {
class RectTransform;
}

namespace VadevFramework {

class SuperCurvedController;

// The raycaster of a curved canvas: the pointer ray's hit on the canvas's
// bent collider is taken back to the flat canvas position (by its angle
// around the cylinder's axis), so that the graphics' ordinary rectangle
// tests find the element under the ray; the hit record carries the point on
// the bent collider. A result is added only for a hit on the controller's
// own collider: no hit, or a first hit on another object, adds none. Under
// no controller it adds nothing. The physics raycaster's layer mask should
// leave out the bent colliders' layer, so that they do not hide the
// canvas's elements. Main thread only.
class SuperCurvedGraphicRaycaster : public SuperGraphicRaycaster {
public:
    SuperCurvedGraphicRaycaster() = default;

    void Raycast(Engine::PointerEventData& eventData, std::vector<Engine::RaycastResult>& resultAppendList) override;
    // Nothing when the ray's first hit is another object's.
    std::optional<glm::vec2> GetEventPosition(const Engine::Ray& ray, const Engine::Camera* camera,
                                              const Engine::PointerEventData& eventData) override;
    // Degrees from `from` to `to` about `axis`.
    static float AngleSigned(glm::vec3 from, glm::vec3 to, glm::vec3 axis);
    // (0, 0, -radius), worked out on every read under a controller.
    glm::vec3 CyllinderMidPoint();

protected:
    void Awake() override;

private:
    Engine::RectTransform* m_RectTrans = nullptr;
    glm::vec3 m_CyllinderMidPoint{0.0f};
    SuperCurvedController* m_CurvedCtrl = nullptr;
    bool m_Curved = false;
    Engine::RaycastHit hit;
};

}  // namespace VadevFramework
