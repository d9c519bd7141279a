/*
 * Turns the OnFollowCamera event into a flag and, while that flag is set, poses the object in
 * world space once per LateUpdate. Awake supplies both the distance used there and the local pose
 * put back when the flag clears.
 */
#include "ui/touch/FollowCamera.h"

#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "framework/events/EventFlag.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"

namespace VadevFramework {

void FollowCamera::Awake() {
    m_DefaultPos = transform()->localPosition();
    m_DefaultRot = transform()->localEulerAngles();
    if (const Engine::Camera* camera = Engine::Camera::main())
        m_Dis = glm::length(transform()->position() - camera->transform()->position());
}

void FollowCamera::OnEnable() {
    m_Listeners.Register(ViewEventID::OnFollowCamera, OnEvent::Bind<&FollowCamera::OnFollowCamera>(this));
}

void FollowCamera::OnDisable() { m_Listeners.UnRegisterAll(); }

void FollowCamera::OnFollowCamera(int, const Engine::ObjectArray& param) {
    auto follow = EventFlag(param, "FollowCamera.OnFollowCamera");
    // A payload that yields no flag leaves the current state as it was.
    if (!follow) return;
    m_Follow = *follow;
    if (!m_Follow) {
        transform()->SetLocalPosition(m_DefaultPos);
        transform()->SetLocalEulerAngles(m_DefaultRot);
    }
}

void FollowCamera::LateUpdate() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!m_Follow || !camera) return;
    const Engine::Transform* eye = camera->transform();
    transform()->SetRotation(eye->rotation());
    m_Dir = eye->forward();
    // Normalizing makes m_Dis the exact distance: with the eye at z 1 looking along +z and m_Dis
    // 2, the object stands at z 3.
    transform()->SetPosition(eye->position() + glm::normalize(m_Dir) * m_Dis);
}

}  // namespace VadevFramework
