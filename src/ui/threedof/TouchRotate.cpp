/*
 * A touch runs from OnTouchStart, which shows the dot and arms the beam, through OnTouchDown,
 * which turns the laser, to OnTouchUp, which undoes both. Each movement is scaled, shaped, applied
 * as a rotation, held inside the view and then tested against the top and bottom edges, in that
 * order, because each step works on the result of the one before. The bus handlers set flags that
 * the touch handlers read later: m_FixedPointer blocks turning, m_FixedShowRay keeps the beam on,
 * and m_TouchUpHidePointer lets the dot hide after a lift.
 */
#include "ui/threedof/TouchRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Quaternion.h"
#include "framework/events/EventFlag.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tasks/Timer.h"
#include "ui/input/OrrinInputKeyHandler.h"
#include "ui/input/SwitchModeLogic.h"
#include "ui/input/TouchEventController.h"
#include "ui/settings/RaySettingMgr.h"
#include "ui/threedof/ThreeDofManager.h"

namespace VadevFramework {
namespace {

constexpr float kRayShowDelay = 0.1f;
constexpr float kPointerHideDelay = 3;
constexpr float kEdgeSide = 0.3091664f;    // sin 18°: the side edge's slope
constexpr float kEdgeDepth = 0.95100796f;  // cos 18°
constexpr float kEdgeMargin = 0.1f;

float Shape(float v, float sign) {
    // Small movements get the flatter curve, and the output jumps at 40: 30 gives ln(1.5) * 150 =
    // 61, just under 40 gives 77, and 40 itself gives ln(5) * 150 = 241. The clamp takes effect
    // from about 536. Zero gives zero, whatever the sign.
    float divisor = std::abs(v) < 40 ? 60.0f : 10.0f;
    return std::clamp(sign * std::log(std::abs(v / divisor) + 1) * 150, -600.0f, 600.0f);
}

}  // namespace

void TouchRotate::Awake() {
    m_Laser = Engine::Ref<LaserBeam>(GetComponent<LaserBeam>());
    m_CanvasRoot = Engine::Ref<Engine::GameObject>(Engine::GameObject::FindWithTag("CanvasRoot"));
    m_Camera = Engine::Ref<Engine::Camera>(Engine::Camera::main());
    Engine::GameObject::Create(OrrinInputKeyHandler::kObjectName)->AddComponent<OrrinInputKeyHandler>();
    RegisterBus(true);
    // Read once at wake; a later change of the setting reaches this control only through
    // SetRaySpeed.
    raySpeed = RaySettingMgr::Instance().IsRayValue();
    ThreeDofManager::Instance().ApplyPointerControls();
}

void TouchRotate::OnEnable() { SubscribeTouch(true); }

void TouchRotate::OnDisable() {
    CancelPointerHide();
    SubscribeTouch(false);
}

void TouchRotate::OnDestroy() {
    RegisterBus(false);
    CancelPointerHide();
    // Cancelled directly because CancelRayShow would also switch the beam on the laser.
    if (m_RayShowTimer != -1) Timer::Instance().Cancel(m_RayShowTimer);
    m_RayShowTimer = -1;
}

void TouchRotate::SubscribeTouch(bool subscribe) {
    using Notice = Engine::Delegate<void()>;
    TouchEventController& touch = TouchEventController::Instance();
    struct Row {
        // A reference, so that listeners are added to the controller's own notice and not to a
        // copy.
        TouchEventController::Notice& notice;
        Notice callback;
    } rows[] = {
        {touch.OnTouchStart, Notice::Bind<&TouchRotate::OnTouchStart>(this)},
        {touch.OnTouchUp, Notice::Bind<&TouchRotate::OnTouchUp>(this)},
        {touch.OnTouchDown, Notice::Bind<&TouchRotate::OnTouchDown>(this)},
        {touch.OnTouchStart2Fingers, Notice::Bind<&TouchRotate::OnTouchStart2Fingers>(this)},
        {touch.OnSimpleTap, Notice::Bind<&TouchRotate::OnSimpleTap>(this)},
    };
    for (Row& row : rows) {
        if (subscribe)
            row.notice.AddListener(row.callback);
        else
            row.notice.RemoveListener(row.callback);
    }
}

// Called from Awake and OnDestroy, so these events also arrive while the control is disabled. That
// is why OnHidePointer and OnHomeLong ask whether the space ray is on before they act.
void TouchRotate::RegisterBus(bool registered) {
    struct Row {
        int id;
        OnEvent listener;
    } rows[] = {
        {static_cast<int>(PointerRayEventID::OnShowRay), OnEvent::Bind<&TouchRotate::OnShowRay>(this)},
        {static_cast<int>(PointerRayEventID::OnPointerFixedCenter),
         OnEvent::Bind<&TouchRotate::OnPointerFixedCenter>(this)},
        {static_cast<int>(PointerRayEventID::OnHidePointer), OnEvent::Bind<&TouchRotate::OnHidePointer>(this)},
        {static_cast<int>(PointerRayEventID::OnRayFixedShow), OnEvent::Bind<&TouchRotate::OnRayFixedShow>(this)},
        {static_cast<int>(AndroidEventID::HomeLong), OnEvent::Bind<&TouchRotate::OnHomeLong>(this)},
    };
    for (Row& row : rows) {
        if (registered)
            m_Listeners.Register(row.id, row.listener);
        else
            m_Listeners.UnRegister(row.id, row.listener);
    }
}

// Touches.

void TouchRotate::OnTouchStart() {
    // A hide timer left from the previous lift would otherwise switch the dot off in the middle of
    // this touch.
    CancelPointerHide();
    if (LaserBeam* laser = Laser()) laser->SetDotActive(true);
    StartRayShow();
    ResetAngle();
    m_TouchStart = true;
}

void TouchRotate::OnTouchDown() {
    CancelPointerHide();
    // m_TouchStart is false after a second finger has landed, so the remaining finger turns
    // nothing until a new touch starts.
    if (!m_TouchStart || m_FixedPointer) return;
    const auto& gesture = TouchEventController::Instance().CurrentGestureure();
    if (!gesture) return;
    glm::vec2 delta = gesture->deltaPosition * raySpeed;
    glm::vec2 shaped = ConstraintSpeed(delta.x, delta.y);
    RotateAngle(shaped.x, shaped.y);
    CheckEdge();
}

void TouchRotate::OnTouchUp() {
    LeaveEdge();
    StartPointerHide();
    CancelRayShow();
    m_TouchStart = false;
}

void TouchRotate::OnTouchStart2Fingers() {
    m_TouchStart = false;
    CancelRayShow();
}

void TouchRotate::OnSimpleTap() {
    if (LaserBeam* laser = Laser()) laser->SetClick();
}

// Timers.

void TouchRotate::StartRayShow() {
    // Drops a pending timer and, unless the beam is fixed shown, hides the beam, so each touch
    // begins without it and a quick tap never shows it.
    CancelRayShow();
    m_RayShowTimer = Timer::Instance().Post2Really(
        [self = Engine::Ref<TouchRotate>(this)](int) {
            if (TouchRotate* live = self.Get(); live && live->Laser()) live->Laser()->SetRayActive(true);
        },
        kRayShowDelay);
}

void TouchRotate::CancelRayShow() {
    if (m_RayShowTimer != -1) Timer::Instance().Cancel(m_RayShowTimer);
    // -1 stands for no timer. The callback does not reset it, so after firing the old id stays
    // here until the next cancel; an id other than -1 does not prove that a timer is pending.
    m_RayShowTimer = -1;
    if (!m_FixedShowRay && Laser()) Laser()->SetRayActive(false);
}

void TouchRotate::StartPointerHide() {
    if (!m_TouchUpHidePointer) return;
    CancelPointerHide();
    m_PointerHideTimer = Timer::Instance().Post2Really(
        [self = Engine::Ref<TouchRotate>(this)](int) {
            // The control or its laser may be gone when the timer fires, so both are looked up
            // again.
            if (TouchRotate* live = self.Get(); live && live->Laser()) live->Laser()->SetDotActive(false);
        },
        kPointerHideDelay);
}

void TouchRotate::CancelPointerHide() {
    if (m_PointerHideTimer != -1) Timer::Instance().Cancel(m_PointerHideTimer);
    m_PointerHideTimer = -1;
}

// Shaping and turning.

glm::vec2 TouchRotate::ConstraintSpeed(float x, float y) {
    // Doubled before shaping, so a vertical movement reaches the steeper curve at 20 where a
    // horizontal one needs 40: (30, 30) becomes about (61, 292).
    y *= 2;
    return {Shape(x, x < 0 ? -1.0f : 1.0f), Shape(y, y > 0 ? 1.0f : -1.0f)};
}

void TouchRotate::RotateAngle(float x, float y) {
    float k = m_DeltaSpeed.x;
    // A positive x angle tilts the laser down, hence the minus: a positive y raises the ray.
    ConstraintEdge(Engine::Quaternion::Euler({-y * k, x * k, 0}));
}

glm::vec3 TouchRotate::DotPosition() const { return Laser() ? Laser()->DotWorldPos() : transform()->position(); }

glm::vec3 TouchRotate::Viewport(glm::vec3 world) const {
    const Engine::Camera* camera = m_Camera.Get();
    // Without a camera each point counts as the centre of the view, so nothing appears to be
    // outside.
    return camera ? camera->WorldToViewportPoint(world) : glm::vec3(0.5f, 0.5f, 1.0f);
}

void TouchRotate::Turn(glm::vec3 pivot, glm::vec3 from, glm::vec3 to) {
    Engine::Transform* laser = transform();
    laser->SetRotation(laser->rotation() * Engine::Quaternion::FromToRotation(from - pivot, to - pivot));
}

void TouchRotate::ConstraintEdge(glm::quat rotation) {
    Engine::Transform* laser = transform();
    // Multiplied on the right, the step turns about the laser's own axes, not the world's.
    laser->SetRotation(laser->rotation() * rotation);
    const Engine::Camera* camera = m_Camera.Get();
    bool free = SwitchModeLogic::Instance().CurrentMode() == SwitchModeLogic::EMode::Free;
    // In free mode the ray may leave the view here; ResetAngle brings it back when the next touch
    // starts.
    if (!free && camera) {
        CalSize();
        if (!IsVisableInCamera()) {
            const float length = Laser() ? Laser()->Distance() : 0;
            const float h = glm::radians(camera->fieldOfView() / 2);
            const glm::vec3 pivot = laser->position();
            const glm::vec3 eye = camera->transform()->position();

            // Vertical: onto the top or bottom edge of the view, at the beam's length.
            glm::vec3 dot = tempPos = DotPosition();
            float viewportY = Viewport(dot).y;
            if (viewportY < 0 || viewportY > 1) {
                bool below = viewportY < 0;
                glm::vec3 along = glm::normalize(glm::vec3(0, below ? -std::tan(h) : std::tan(h), 1));
                glm::vec3 normal =
                    below ? glm::vec3(0, 1, std::tan(glm::radians(90 - camera->fieldOfView() / 2))) : along;
                float facing = glm::dot(along, normal);
                if (std::abs(facing) > 1e-6f) {
                    // The edge line is taken in world axes from the eye, for a camera looking
                    // along +z. At the top edge the normal equals the line's direction, so meet is
                    // the point of the line nearest the pivot. With a 60 degree view, the eye at
                    // the origin, the pivot at (0, -1, 0) and length 5, meet is (0, -0.25, -0.43),
                    // d is 0.87 and s is 4.92, which puts next at y 2.21, z 3.83: on the edge and
                    // 5 from the pivot.
                    glm::vec3 meet = eye + along * (glm::dot(pivot - eye, normal) / facing);
                    float d = glm::length(meet - pivot);
                    // No point at the beam's length on the edge line: this step turns nothing.
                    if (length >= d && std::abs(dot.z) > 1e-6f) {
                        float s = std::sqrt(length * length - d * d);
                        glm::vec3 next;
                        next.y = below ? meet.y - std::sin(h) * s : meet.y + std::sin(h) * s;
                        next.z = meet.z + std::cos(h) * s;
                        // Keeps the ratio of x to z, so the dot slides along the edge without
                        // drifting sideways in the view; this division is why dot.z must not be
                        // near zero.
                        next.x = dot.x * next.z / dot.z;
                        Turn(pivot, dot, next);
                    }
                }
            }

            // Horizontal: onto the side edge.
            dot = tempPos = DotPosition();
            // Tested on a newly read dot, because the vertical step may just have turned the
            // laser.
            float viewportX = Viewport(dot).x;
            if (viewportX < 0 || viewportX > 1) {
                float k = viewportX < 0 ? -kEdgeSide : kEdgeSide;
                // The dot keeps its horizontal distance r and goes to 18 degrees left or right of
                // +z. With length 5 and r 4 the rise is 3, and the right edge gives x 1.24 and z
                // 3.80. The rise takes the side of the pivot on which the dot already lies.
                float r = glm::length(glm::vec2(pivot.x, pivot.z) - glm::vec2(dot.x, dot.z));
                if (length >= r) {
                    float rise = std::sqrt(length * length - r * r);
                    glm::vec3 next{r * k, dot.y - pivot.y >= 0 ? pivot.y + rise : pivot.y - rise, r * kEdgeDepth};
                    Turn(pivot, dot, next);
                }
            }
        }
    }
    // Turns about the laser's own axes add up to a roll over time; clearing it keeps later
    // sideways movements level.
    glm::vec3 angles = laser->eulerAngles();
    laser->SetEulerAngles({angles.x, angles.y, 0});
}

// The view.

void TouchRotate::CalSize() {
    tempPos = DotPosition();
    const Engine::Camera* camera = m_Camera.Get();
    float t = camera ? std::tan(glm::radians(camera->fieldOfView() * 0.5f)) : 0;
    // Half the width and height of the view at the dot's depth, measured as world z: at z 5 with a
    // 60 degree view the height is 2.89 and the width 5.13.
    m_Size = {tempPos.z * t * m_Aspect, tempPos.z * t};
}

bool TouchRotate::IsVisableInCamera() const {
    const Engine::Camera* camera = m_Camera.Get();
    if (!camera) return true;
    glm::vec3 v = Viewport(DotPosition());
    return v.z >= 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z <= camera->farClipPlane();
}

bool TouchRotate::IsRayVisableInCamera() const {
    const Engine::Camera* camera = m_Camera.Get();
    if (!camera) return true;
    glm::vec3 v = Viewport(DotPosition());
    // Allows half a view beyond each side, so ResetAngle leaves a ray that is only slightly
    // outside where it is.
    return v.z >= 0 && v.x >= -0.5f && v.x <= 1.5f && v.y >= -0.5f && v.y <= 1.5f && v.z <= camera->farClipPlane();
}

void TouchRotate::CheckEdge() {
    CalSize();
    EventSystemManager& bus = EventSystemManager::Instance();
    float rootY = m_CanvasRoot ? m_CanvasRoot->transform()->position().y : 0;
    // With the root at height 0 and m_Size.y at 2.89 the ceiling begins at 2.79 and the floor at
    // -2.79. The reach event repeats with each call so that listeners can follow x; the leave
    // event is sent once, guarded by the flag.
    if (tempPos.y >= rootY + m_Size.y - kEdgeMargin) {
        isOnReachCeiling = true;
        bus.Send(ViewEventID::OnReachCeiling, {tempPos.x});
    } else if (isOnReachCeiling) {
        isOnReachCeiling = false;
        bus.Send(ViewEventID::OnLeaveCeiling);
    }
    if (tempPos.y <= rootY - m_Size.y + kEdgeMargin) {
        isOnReachFloor = true;
        bus.Send(ViewEventID::OnReachFloor, {tempPos.x});
    } else if (isOnReachFloor) {
        isOnReachFloor = false;
        bus.Send(ViewEventID::OnLeaveFloor);
    }
}

void TouchRotate::LeaveEdge() {
    EventSystemManager& bus = EventSystemManager::Instance();
    if (isOnReachCeiling) {
        // Cleared before sending, so a listener that leads back here does not cause a second leave
        // event.
        isOnReachCeiling = false;
        bus.Send(ViewEventID::OnLeaveCeiling);
    }
    if (isOnReachFloor) {
        isOnReachFloor = false;
        bus.Send(ViewEventID::OnLeaveFloor);
    }
}

void TouchRotate::ResetAngle() {
    // In other modes ConstraintEdge already holds the ray in view during each turn.
    if (SwitchModeLogic::Instance().CurrentMode() != SwitchModeLogic::EMode::Free) return;
    CalSize();
    if (!IsRayVisableInCamera()) AutoResetRay();
}

void TouchRotate::AutoResetRay() {
    if (const Engine::Camera* camera = m_Camera.Get()) transform()->SetRotation(camera->transform()->rotation());
}

void TouchRotate::ResetRay() {
    if (m_CanvasRoot) transform()->SetRotation(m_CanvasRoot->transform()->rotation());
}

// Bus events.

void TouchRotate::OnShowRay(int, const Engine::ObjectArray& param) {
    auto shown = EventFlag(param, "TouchRotate.OnShowRay");
    if (!shown || !Laser()) return;
    Laser()->SetDisplayActive(*shown);
    Laser()->SetDotActive(*shown);
}

void TouchRotate::OnHidePointer(int, const Engine::ObjectArray& param) {
    auto hide = EventFlag(param, "TouchRotate.OnHidePointer");
    if (!hide || ThreeDofManager::Instance().IsSpaceRayEnable()) return;
    // Must be set before StartPointerHide, which returns at once while it is false. Hiding
    // therefore starts now, without waiting for the next lift.
    m_TouchUpHidePointer = *hide;
    CancelPointerHide();
    if (*hide) StartPointerHide();
}

void TouchRotate::OnPointerFixedCenter(int, const Engine::ObjectArray& param) {
    auto fixed = EventFlag(param, "TouchRotate.OnPointerFixedCenter");
    if (!fixed) return;
    m_FixedPointer = *fixed;
    if (*fixed) ResetAngle();
}

void TouchRotate::OnRayFixedShow(int, const Engine::ObjectArray& param) {
    auto fixed = EventFlag(param, "TouchRotate.OnRayFixedShow");
    if (!fixed) return;
    // Set before CancelRayShow, which reads it: when fixed, that call drops the pending timer but
    // leaves the beam on.
    m_FixedShowRay = *fixed;
    if (Laser()) Laser()->SetRayActive(*fixed);
    CancelRayShow();
}

void TouchRotate::OnHomeLong(int, const Engine::ObjectArray&) {
    ThreeDofManager& threeDof = ThreeDofManager::Instance();
    if (threeDof.IsSpaceRayEnable()) return;
    if (threeDof.IsThreeDofEnable()) {
        // Comes before ResetRay, which copies the canvas root's rotation, so that the copy is
        // taken after the recentre.
        threeDof.ThreeDofReset(ThreeDofResetType::Null);
        ResetRay();
    } else {
        // With the mode off, the identity rotation points the ray along world +z.
        transform()->SetRotation(glm::quat(1, 0, 0, 0));
    }
}

}  // namespace VadevFramework
