/*
 * Two bus events move the root between two poses, both built from the position saved at wake, so
 * the root must already stand at its intended place when Awake runs.
 */
#include "ui/threedof/ThreeDofResetRoot.h"

#include <cmath>

#include "engine/rendering/Camera.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"

namespace VadevFramework {

void ThreeDofResetRoot::Awake() {
    if (!m_Camera)
        if (Engine::Camera* camera = Engine::Camera::main())
            m_Camera = Engine::Ref<Engine::Transform>(camera->transform());
    m_PosZ = transform()->position();
}

void ThreeDofResetRoot::Start() {
    m_Listeners.Register(ViewEventID::ThreeDofResetPos, OnEvent::Bind<&ThreeDofResetRoot::OnThreeDofResetPos>(this));
    m_Listeners.Register(ViewEventID::CanvasRootResetPos,
                         OnEvent::Bind<&ThreeDofResetRoot::OnCanvasRootResetPos>(this));
}

void ThreeDofResetRoot::OnDestroy() { m_Listeners.UnRegisterAll(); }

void ThreeDofResetRoot::OnThreeDofResetPos(int, const Engine::ObjectArray&) {
    float pitch = m_Camera ? m_Camera->eulerAngles().x : 0;
    // Brings the angle into -180 to 180: 350 becomes -10, a head tilted up. With a saved z of 5
    // the root then goes to y 0.87 and z 4.92, still 5 from the world origin.
    if (pitch > 180) pitch -= 360;
    float radians = glm::radians(pitch);
    transform()->SetPosition({0, -std::sin(radians) * m_PosZ.z, std::cos(radians) * m_PosZ.z});
    transform()->SetEulerAngles({pitch, 0, 0});
}

void ThreeDofResetRoot::OnCanvasRootResetPos(int, const Engine::ObjectArray&) {
    transform()->SetPosition(m_PosZ);
    transform()->SetEulerAngles({0, 0, 0});
}

}  // namespace VadevFramework
