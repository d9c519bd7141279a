#pragma once

#include <glm/vec3.hpp>

#include "engine/base/Value.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"

namespace VadevFramework {

// On the canvas root: puts the panels back in front of the wearer. On
// ThreeDofResetPos the root stands at its initial distance straight ahead
// at the head's pitch; on CanvasRootResetPos it goes back to its initial
// pose. Registered from before its first frame until it is destroyed. The
// camera is the main camera's transform unless set. Main thread only.
class ThreeDofResetRoot : public Engine::MonoBehaviour {
public:
    ThreeDofResetRoot() = default;

    Engine::Ref<Engine::Transform> m_Camera;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnThreeDofResetPos(int key, const Engine::ObjectArray& param);
    void OnCanvasRootResetPos(int key, const Engine::ObjectArray& param);

    glm::vec3 m_PosZ{0.0f};
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace VadevFramework
