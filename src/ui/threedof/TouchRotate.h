#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/Value.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/rendering/Camera.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "ui/input/LaserBeam.h"

namespace VadevFramework {

// The touch-pad pointer control on "LaserBeam": finger movement turns the
// laser (the speed shaped along a logarithmic curve, ConstraintSpeed), and
// outside free mode the laser is held inside the camera's view
// (ConstraintEdge); while the dot rests at the top or bottom of the view the
// control sends OnReachCeiling / OnReachFloor with the dot's x on every turn
// and OnLeaveCeiling / OnLeaveFloor when it leaves or the finger lifts. The
// beam shows 0.1 s (real time) after a finger lands and goes when it lifts
// unless it is fixed shown; with OnHidePointer the reticle hides 3 s after
// the lift. At wake it makes a new "OrrinInputKeyHandler" (touch-pad
// presses reach the ray input module) and registers for the pointer-ray
// events 4000001..4000004 and HomeLong until it is destroyed; while enabled
// it takes the touch pad's OnTouchStart, OnTouchDown, OnTouchUp,
// OnTouchStart2Fingers and OnSimpleTap (the virtual operations, so a
// subclass's overrides are what subscribes). Main thread only.
class TouchRotate : public Engine::MonoBehaviour {
public:
    TouchRotate() = default;

    float RaySpeed() const { return raySpeed; }
    void SetRaySpeed(float speed) { raySpeed = speed; }

    virtual void OnTouchStart();
    virtual void OnTouchDown();
    virtual void OnTouchUp();
    virtual void OnTouchStart2Fingers();
    virtual void OnSimpleTap();

    void ResetAngle();
    // The laser points straight ahead of the camera.
    void AutoResetRay();
    // The laser takes the canvas root's rotation.
    void ResetRay();
    void CheckEdge();
    void LeaveEdge();
    void CalSize();
    static glm::vec2 ConstraintSpeed(float x, float y);
    void RotateAngle(float x, float y);
    void ConstraintEdge(glm::quat rotation);
    bool IsRayVisableInCamera() const;
    bool IsVisableInCamera() const;

    bool IsOnReachCeiling() const { return isOnReachCeiling; }
    bool IsOnReachFloor() const { return isOnReachFloor; }
    bool IsTouchStart() const { return m_TouchStart; }
    int PointerHideTimer() const { return m_PointerHideTimer; }
    int RayShowTimer() const { return m_RayShowTimer; }

    glm::vec2 m_DeltaSpeed{1.0f, 1.0f};
    float m_Aspect = 1.77777f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shared with the joystick control.
    void StartRayShow();
    void CancelRayShow();
    void StartPointerHide();
    void CancelPointerHide();
    LaserBeam* Laser() const { return m_Laser.Get(); }

    bool m_TouchStart = false;
    bool m_FixedPointer = false;

private:
    void OnShowRay(int key, const Engine::ObjectArray& param);
    void OnHidePointer(int key, const Engine::ObjectArray& param);
    void OnPointerFixedCenter(int key, const Engine::ObjectArray& param);
    void OnRayFixedShow(int key, const Engine::ObjectArray& param);
    void OnHomeLong(int key, const Engine::ObjectArray& param);
    void SubscribeTouch(bool subscribe);
    void RegisterBus(bool registered);
    // Turns the laser from the direction of `from` to that of `to` (both from the pivot).
    void Turn(glm::vec3 pivot, glm::vec3 from, glm::vec3 to);
    glm::vec3 DotPosition() const;
    glm::vec3 Viewport(glm::vec3 world) const;

    Engine::Ref<LaserBeam> m_Laser;
    Engine::Ref<Engine::Camera> m_Camera;
    glm::vec2 m_Size{0.0f};
    bool isOnReachCeiling = false;
    bool isOnReachFloor = false;
    glm::vec3 tempPos{0.0f};
    bool m_TouchUpHidePointer = false;
    bool m_FixedShowRay = false;
    int m_PointerHideTimer = -1;
    int m_RayShowTimer = -1;
    float raySpeed = 1;
    Engine::Ref<Engine::GameObject> m_CanvasRoot;
    EventRegisterHelper m_Listeners{EventSystemManager::Instance()};
};

}  // namespace VadevFramework
