#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/Prefab.h"
#include "engine/base/Value.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "ui/input/LaserBeam.h"
#include "ui/threedof/SensorAngles.h"

namespace VadevFramework {

// The phone-steered pointer control on "LaserBeam" (the space ray): the
// laser takes the phone's orientation from the motion sensor, tilted 25°
// down, with a yaw bias set by a ray recentre (ThreeDofReset) so that the
// ray points where the head looks. A phone model is shown under the laser
// while it is enabled. A phone lying still for 6 s (acceleration moving by
// 0.03 or less) hides the beam, and the reticle unless the ray rests on a
// tappable element (SpaceRayTap); moving it shows both in the next frame.
// Samples arrive on the sensor's thread (OnData) and are applied every frame
// on the main thread; a failing sensor bridge is logged and leaves the laser
// where it is. The rest is main thread only.
class ThreeDofRotate : public Engine::MonoBehaviour {
public:
    static constexpr const char* ABPATH = "AssetBundle/desktopview.assetbundle";
    static constexpr const char* Phone = "Phone";
    static constexpr float kIdleSeconds = 6;
    static constexpr float kStillAcceleration = 0.03f;

    ThreeDofRotate() = default;

    // The sensor's thread.
    void OnData(const glm::quat& rotation);
    SensorAngles::Sample Angles() const { return m_Angles.Read(); }
    bool IsDisappear() const { return isDisappear; }
    Engine::GameObject* PhoneInstance() const { return m_Phone.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ResetImuAxisY(int key, const Engine::ObjectArray& param);
    void OnHomeLong(int key, const Engine::ObjectArray& param);
    void OnPause(int key, const Engine::ObjectArray& param);
    void OnResume(int key, const Engine::ObjectArray& param);
    void OnSpaceRayTap(int key, const Engine::ObjectArray& param);
    void OnRayFixedShow(int key, const Engine::ObjectArray& param);
    void RegisterBus(bool registered);
    void Subscribe(bool subscribe);
    void StartIdleCheck();
    void CancelIdleCheck();
    void IdleTick();
    void SetReticle(bool on) const;
    void SetBeam(bool on) const;

    Engine::Ref<LaserBeam> laser;
    std::shared_ptr<Engine::Prefab> m_PhoneTemplate;
    Engine::Ref<Engine::GameObject> m_Phone;
    int timerId = -1;
    bool isDisappear = false;
    bool isHover = false;
    glm::vec3 oldAcc{0.0f};
    SensorAngles m_Angles;
    EventRegisterHelper m_Listeners{EventSystemManager::Instance()};
};

}  // namespace VadevFramework
