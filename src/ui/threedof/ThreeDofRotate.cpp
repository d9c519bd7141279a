/*
 * Sensor samples pass through m_Angles: OnData writes them, Update turns the laser by the latest
 * one, and a recentre changes only the bias. Beside that runs a two-state idle check. While the
 * beam shows, a timer compares two acceleration readings; once it has hidden the beam, the timer
 * is gone and LateUpdate watches for movement instead. isDisappear tells which of the two is at
 * work, and oldAcc is the reading both compare against.
 */
#include "ui/threedof/ThreeDofRotate.h"

#include <exception>
#include <string>

#include "engine/base/Quaternion.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "framework/events/EventFlag.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/resources/ResManager.h"
#include "framework/tasks/Timer.h"
#include "ui/input/OrrinInputKeyHandler.h"
#include "ui/threedof/ThreeDofHelper.h"
#include "ui/threedof/ThreeDofManager.h"

namespace VadevFramework {
namespace {

// A motion-sensor bridge call; a failure is logged (the control then gets no samples).
template <class F>
void SensorCall(const char* call, F&& bridge) {
    // Catches what derives from std::exception, so a failing bridge does not stop the rest of
    // Awake, OnEnable or OnDestroy.
    try {
        bridge();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("ThreeDofRotate: ") + call + " failed: " + error.what());
    }
}

}  // namespace

void ThreeDofRotate::Awake() {
    laser = Engine::Ref<LaserBeam>(GetComponent<LaserBeam>());
    m_PhoneTemplate = ResManager::Instance().GetAssetRelative<Engine::Prefab>(ABPATH, Phone);
    SensorCall("Init", [] { ThreeDofHelper::Init(); });
    // The touch-pad control creates an object of the same name, so one is added only when none is
    // found.
    if (!Engine::GameObject::Find(OrrinInputKeyHandler::kObjectName))
        Engine::GameObject::Create(OrrinInputKeyHandler::kObjectName)->AddComponent<OrrinInputKeyHandler>();
    ThreeDofManager::Instance().ApplyPointerControls();
}

void ThreeDofRotate::SetReticle(bool on) const {
    if (LaserBeam* beam = laser.Get()) beam->SetDotActive(on);
}

void ThreeDofRotate::SetBeam(bool on) const {
    if (LaserBeam* beam = laser.Get()) beam->SetRayActive(on);
}

void ThreeDofRotate::Subscribe(bool subscribe) {
    // Built anew on each call, so removal depends on callbacks comparing equal by object and
    // method, not by identity.
    auto callback = QuaternionNotice::Callback::Bind<&ThreeDofRotate::OnData>(this);
    if (subscribe)
        ThreeDofHelper::iMUQuatertionDelegate().Add(callback);
    else
        ThreeDofHelper::iMUQuatertionDelegate().Remove(callback);
}

void ThreeDofRotate::OnEnable() {
    SensorCall("OnStart", [] { ThreeDofHelper::OnStart(); });
    Subscribe(true);
    SetReticle(true);
    // The model is made on the first enable and afterwards only switched on and off. Without a
    // template no phone is shown, and the remaining steps still run.
    if (Engine::GameObject* phone = m_Phone.Get())
        phone->SetActive(true);
    else if (m_PhoneTemplate)
        m_Phone = Engine::Ref<Engine::GameObject>(Engine::Object::Instantiate(m_PhoneTemplate, transform()));
    SetBeam(true);
    RegisterBus(true);
    Engine::Input::SetGyroEnabled(true);
    StartIdleCheck();
}

void ThreeDofRotate::OnDisable() {
    Engine::Input::SetGyroEnabled(false);
    Subscribe(false);
    SetBeam(false);
    if (Engine::GameObject* phone = m_Phone.Get()) phone->SetActive(false);
    RegisterBus(false);
    CancelIdleCheck();
}

void ThreeDofRotate::OnDestroy() {
    // Disabling only drops the subscription; the sensor itself is stopped here.
    SensorCall("OnStop", [] { ThreeDofHelper::OnStop(); });
    Subscribe(false);
}

void ThreeDofRotate::RegisterBus(bool registered) {
    struct Row {
        int id;
        OnEvent listener;
    } rows[] = {
        {static_cast<int>(AndroidEventID::ThreeDofReset), OnEvent::Bind<&ThreeDofRotate::ResetImuAxisY>(this)},
        {static_cast<int>(AndroidEventID::HomeLong), OnEvent::Bind<&ThreeDofRotate::OnHomeLong>(this)},
        {static_cast<int>(AndroidEventID::Life_OnPause), OnEvent::Bind<&ThreeDofRotate::OnPause>(this)},
        {static_cast<int>(AndroidEventID::Life_OnResume), OnEvent::Bind<&ThreeDofRotate::OnResume>(this)},
        {static_cast<int>(ViewEventID::SpaceRayTap), OnEvent::Bind<&ThreeDofRotate::OnSpaceRayTap>(this)},
        {static_cast<int>(PointerRayEventID::OnRayFixedShow), OnEvent::Bind<&ThreeDofRotate::OnRayFixedShow>(this)},
    };
    for (Row& row : rows) {
        if (registered)
            m_Listeners.Register(row.id, row.listener);
        else
            m_Listeners.UnRegister(row.id, row.listener);
    }
}

// Runs on the sensor's thread, so it must not touch the transform; Update does that on the main
// thread.
void ThreeDofRotate::OnData(const glm::quat& rotation) { m_Angles.Write(Engine::Quaternion::EulerAngles(rotation)); }

void ThreeDofRotate::Update() { transform()->SetEulerAngles(m_Angles.Read().localRotation); }

void ThreeDofRotate::ResetImuAxisY(int, const Engine::ObjectArray&) {
    float yaw = 0;
    if (const Engine::Camera* camera = Engine::Camera::main()) yaw = camera->transform()->eulerAngles().y;
    // The bias is the turn from the phone's yaw to the head's: with the head at 30 and
    // laserRotation.y at 100 it is -70. Pitch and roll get no bias.
    m_Angles.SetBias({0, yaw - m_Angles.Read().laserRotation.y, 0});
    ThreeDofManager::Instance().ThreeDofReset(ThreeDofResetType::ThreeDofRay);
}

void ThreeDofRotate::OnHomeLong(int, const Engine::ObjectArray&) {
    ThreeDofManager::Instance().ThreeDofReset(ThreeDofResetType::Null);
}

void ThreeDofRotate::OnPause(int, const Engine::ObjectArray&) {
    // Without new samples m_Angles keeps its last value, so Update holds the laser still until
    // OnResume.
    Subscribe(false);
    SetBeam(false);
}

void ThreeDofRotate::OnResume(int, const Engine::ObjectArray&) {
    Subscribe(true);
    SetBeam(true);
}

void ThreeDofRotate::OnSpaceRayTap(int, const Engine::ObjectArray& param) {
    if (auto hover = EventFlag(param, "ThreeDofRotate.OnSpaceRayTap")) isHover = *hover;
}

void ThreeDofRotate::OnRayFixedShow(int, const Engine::ObjectArray& param) {
    auto fixed = EventFlag(param, "ThreeDofRotate.OnRayFixedShow");
    if (!fixed) return;
    if (*fixed) {
        // With the timer cancelled and isDisappear false, neither IdleTick nor LateUpdate changes
        // the beam, so it stays shown until the event arrives with false.
        isDisappear = false;
        oldAcc = Engine::Input::acceleration();
        CancelIdleCheck();
    } else {
        StartIdleCheck();
    }
    SetReticle(true);
    SetBeam(true);
}

void ThreeDofRotate::StartIdleCheck() {
    oldAcc = Engine::Input::acceleration();
    // Cancelling first keeps a single timer per control; otherwise the older id would be lost and
    // could not be cancelled.
    CancelIdleCheck();
    timerId = Timer::Instance().Post2Scale(
        [self = Engine::Ref<ThreeDofRotate>(this)](int) {
            if (ThreeDofRotate* live = self.Get()) live->IdleTick();
        },
        kIdleSeconds, -1);
}

void ThreeDofRotate::CancelIdleCheck() {
    if (timerId != -1) Timer::Instance().Cancel(timerId);
    timerId = -1;
}

void ThreeDofRotate::IdleTick() {
    glm::vec3 acceleration = Engine::Input::acceleration();
    // Compares two readings one interval apart, not the movement between them. A change of (0.02,
    // 0, 0.02) has length 0.028 and counts as still; (0.03, 0, 0.02) gives 0.036 and keeps the
    // beam.
    if (!isDisappear && glm::length(acceleration - oldAcc) <= kStillAcceleration) {
        SetReticle(isHover);
        SetBeam(false);
        CancelIdleCheck();
        isDisappear = true;
    }
    oldAcc = acceleration;
}

void ThreeDofRotate::LateUpdate() {
    if (!isDisappear) return;
    glm::vec3 acceleration = Engine::Input::acceleration();
    // Returning here leaves oldAcc as it was, so a slow tilt adds up over several frames until it
    // reaches the limit.
    if (glm::length(acceleration - oldAcc) < kStillAcceleration) return;
    SetReticle(true);
    SetBeam(true);
    oldAcc = acceleration;
    // IdleTick cancelled the timer when it hid the beam, so the check has to be started again.
    StartIdleCheck();
    isDisappear = false;
}

}  // namespace VadevFramework
