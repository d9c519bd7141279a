/*
 * Feeds stick movement into the inherited touch-pad control. Update drives the stick handle, whose
 * start, move and up events arrive at the three private handlers while the component is enabled.
 * The touch overrides pass gestures to the base class only while the stick is inactive, so the two
 * inputs do not turn the laser together.
 */
#include "ui/threedof/RayRotate.h"

#include "ui/input/TouchEventController.h"

namespace VadevFramework {
namespace {

// An axis at 0.5 in a frame of 0.02 seconds turns by 0.5 * 0.02 * 700 = 7.
constexpr float kStickTurn = 700;
using Move = Engine::Delegate<void()>;

}  // namespace

void RayRotate::OnEnable() {
    TouchRotate::OnEnable();
    m_JoyHandle.OnJoyStickMoveStart.AddListener(Move::Bind<&RayRotate::OnMoveStart>(this));
    m_JoyHandle.OnJoySitckMove.AddListener(Move::Bind<&RayRotate::OnMove>(this));
    m_JoyHandle.OnJoyStickMoveUp.AddListener(Move::Bind<&RayRotate::OnMoveUp>(this));
}

void RayRotate::OnDisable() {
    TouchRotate::OnDisable();
    // Delegates bound to the same method and object match those added in OnEnable, so the stick
    // stops reaching a disabled control.
    m_JoyHandle.OnJoyStickMoveStart.RemoveListener(Move::Bind<&RayRotate::OnMoveStart>(this));
    m_JoyHandle.OnJoySitckMove.RemoveListener(Move::Bind<&RayRotate::OnMove>(this));
    m_JoyHandle.OnJoyStickMoveUp.RemoveListener(Move::Bind<&RayRotate::OnMoveUp>(this));
}

void RayRotate::Update() { m_JoyHandle.OnUpdate(); }

void RayRotate::OnMoveStart() {
    CancelPointerHide();
    if (LaserBeam* laser = Laser()) laser->SetDotActive(true);
    TouchEventController& touch = TouchEventController::Instance();
    if (touch.OnTouchStart.ListenerCount() > 0) touch.OnTouchStart.Invoke();
    ResetAngle();
    StartRayShow();
    m_TouchStart = true;
}

void RayRotate::OnMove() {
    CancelPointerHide();
    // Moves count only between a start and an up, and not while the pointer is fixed.
    if (!m_TouchStart || m_FixedPointer) return;
    RotateAngle(m_JoyHandle.Horizontal() * kStickTurn, m_JoyHandle.Vertical() * kStickTurn);
    CheckEdge();
}

void RayRotate::OnMoveUp() {
    // Undoes what the start and the moves set up: the edge state is left, the pointer's hiding
    // begins and the pending ray display is cancelled.
    LeaveEdge();
    StartPointerHide();
    CancelRayShow();
    TouchEventController& touch = TouchEventController::Instance();
    if (touch.OnTouchUp.ListenerCount() > 0) touch.OnTouchUp.Invoke();
    m_TouchStart = false;
}

void RayRotate::OnTouchStart() {
    if (!m_JoyHandle.GetJoyStickActive()) TouchRotate::OnTouchStart();
}

void RayRotate::OnTouchDown() {
    if (!m_JoyHandle.GetJoyStickActive()) TouchRotate::OnTouchDown();
}

void RayRotate::OnTouchUp() {
    if (!m_JoyHandle.GetJoyStickActive()) TouchRotate::OnTouchUp();
}

void RayRotate::OnTouchStart2Fingers() {
    if (!m_JoyHandle.GetJoyStickActive()) TouchRotate::OnTouchStart2Fingers();
}

}  // namespace VadevFramework
