#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/assets/Material.h"
#include "ui/input/BasePointer.h"

namespace Engine {
class LineRenderer;
class MeshRenderer;
}  // namespace Engine

namespace VadevFramework {

// The visible pointer on the "LaserBeam" object: a beam from the laser's
// origin to the element under the pointer (the child "BeamGraphic", a line
// along the object's forward axis whose length is its z scale) and a ring
// reticle at its end (the child "LaserBeamDot", a mesh whose material gets
// the ring's diameters) that grows over interactive elements and pulses on
// a tap. The ring keeps its angular size whatever the distance. Its fields
// with defaults are scene settings. Follows SuperPointerListener while
// enabled; updates the ring every frame. Main thread only.
class LaserBeam : public BasePointer {
public:
    static constexpr const char* kDotName = "LaserBeamDot";
    static constexpr const char* kBeamName = "BeamGraphic";

    LaserBeam() = default;

    void OnPointerEnter(Engine::RaycastResult hit, Engine::GameObject* interactive) override;
    void OnPointerHover(Engine::RaycastResult hit, Engine::GameObject* interactive) override;
    void OnPointerExit(Engine::GameObject* previous) override;
    void OnPointerDown(Engine::RaycastResult, Engine::GameObject*) override {}
    void OnPointerUp(Engine::RaycastResult, Engine::GameObject*) override {}
    void SetDisplayActive(bool active) override;
    void SetDotActive(bool active) override;
    void SetRayActive(bool active) override;
    virtual void SetDistance(float distance);

    // The beam's length in world units: m_Dis in the "LaserBeam" object's
    // local units times that object's z scale.
    float Distance() const;
    // The end of the beam: the object's position plus its forward times Distance.
    glm::vec3 DotWorldPos() const;
    Engine::GameObject* RayObj() const;
    Engine::GameObject* DotObj() const;
    // Starts the tap pulse; a pulse already running goes on.
    void SetClick() { m_ClickAnim = true; }
    // Sets the beam graphic's z scale (and the beam's widths) to `length`.
    void DrawRay(float length);

    // Read back by the touch-pad control and the tests.
    float Inner() const { return m_Inner; }
    float Outer() const { return m_Outer; }
    float InnerDiameter() const { return m_InnerDiameter; }
    float OuterDiameter() const { return m_OuterDiameter; }
    bool ClickAnim() const { return m_ClickAnim; }

    // Scene settings.
    int m_SortingOrder = 32767;
    float m_LaserStartWidth = 0.1f;
    float m_LaserEndWidth = 0.05f;
    float m_InnerWidth = 0;
    float m_OuterWidth = 0.25f;
    float m_TotalWidth = 0.3f;
    float m_MinDis = 0.45f;
    float m_MaxDis = 20;
    int m_Segments = 20;
    float m_ChangeSpeed = 8;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FollowHit(const Engine::RaycastResult& hit, Engine::GameObject* interactive);
    void BuildReticleMesh();
    void UpdateDiameters();
    void LerpDiameters(float factor);
    void SetMaterialParams();

    Engine::Transform* m_LaserBeamTrans = nullptr;
    Engine::Ref<Engine::Transform> m_LaserBeamDot;
    Engine::Ref<Engine::LineRenderer> m_RayRenderer;
    Engine::Ref<Engine::MeshRenderer> m_DotRenderer;
    bool m_ClickAnim = false;
    int m_ClickAnimTurns = 0;
    float m_AnimDeltaTime = 0;
    std::shared_ptr<Engine::Material> m_Mat;
    float m_Inner = 0;
    float m_Outer = 0;
    float m_Dis = 0;
    float m_InnerDiameter = 0;
    float m_OuterDiameter = 0;
};

}  // namespace VadevFramework
