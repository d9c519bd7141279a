#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "ui/input/BasePointer.h"

namespace Engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace VadevFramework {

// A simpler pointer visual over the scene objects "LaserBeam",
// "LaserBeam/LaserBeamDot" (a sprite) and "LaserBeam/BeamGraphic" (a
// line): it hides the beam at wake and hands the hit position of an
// interactive element to its actions. Main thread only.
class SuperLaserPointer : public BasePointer {
public:
    SuperLaserPointer() = default;

    std::function<void(glm::vec3)> EnterAction;
    std::function<void(glm::vec3)> HoverAction;
    std::function<void()> ExitAction;
    int m_DotSortingOrder = 32767;
    int m_LineSortingOrder = 32767;

    Engine::Transform* LaserBeam() const { return m_LaserBeamTransform.Get(); }
    Engine::Transform* Dot() const { return m_Dot.Get(); }
    Engine::LineRenderer* RayRender() const { return m_RayRender.Get(); }
    glm::vec3 DefaultScale() const { return m_DefaultScale; }

    void OnPointerEnter(Engine::RaycastResult hit, Engine::GameObject* interactive) override;
    void OnPointerHover(Engine::RaycastResult hit, Engine::GameObject* interactive) override;
    void OnPointerExit(Engine::GameObject* previous) override;
    void OnPointerDown(Engine::RaycastResult, Engine::GameObject*) override {}
    void OnPointerUp(Engine::RaycastResult, Engine::GameObject*) override {}
    void SetDisplayActive(bool) override {}
    void SetLaserBeamActive(bool active);
    void SetDotActive(bool active) override;
    void SetRayActive(bool active) override;

protected:
    void Awake() override;

private:
    static void SetObjectActive(Engine::Transform* t, bool active);

    Engine::Ref<Engine::Transform> m_LaserBeamTransform;
    Engine::Ref<Engine::Transform> m_Dot;
    Engine::Ref<Engine::LineRenderer> m_RayRender;
    Engine::Ref<Engine::SpriteRenderer> m_DotRender;
    glm::vec3 m_DefaultScale{1.0f};
};

}  // namespace VadevFramework
