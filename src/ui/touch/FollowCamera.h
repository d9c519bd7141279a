#pragma once

#include <glm/vec3.hpp>

#include "engine/base/Value.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"

namespace VadevFramework {

// Keeps a panel in front of the main camera while the view event
// OnFollowCamera asks for it: after every frame's updates it takes the
// camera's rotation and stands at its wake-time distance along the camera's
// forward. OnFollowCamera false puts its local pose of wake back. Listens
// while enabled. Main thread only.
class FollowCamera : public Engine::MonoBehaviour {
public:
    FollowCamera() = default;

    bool IsFollowing() const { return m_Follow; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnFollowCamera(int key, const Engine::ObjectArray& param);

    float m_Dis = 0;
    glm::vec3 m_Dir{0, 0, 1};
    glm::vec3 m_DefaultPos{0.0f};
    glm::vec3 m_DefaultRot{0.0f};
    bool m_Follow = false;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace VadevFramework
