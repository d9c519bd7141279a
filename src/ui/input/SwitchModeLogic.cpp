#include "ui/input/SwitchModeLogic.h"

#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/xr/HeadTracking.h"
#include "ui/input/LaserBeam.h"
#include "ui/input/LaserCtrl.h"

namespace VadevFramework {

using namespace Engine;

LaserCtrl* SwitchModeLogic::LaserCtrl() {
    if (!m_LaserCtrl)
        if (Camera* camera = Camera::main())
            m_LaserCtrl = Ref<VadevFramework::LaserCtrl>(camera->GetComponent<VadevFramework::LaserCtrl>());
    return m_LaserCtrl.Get();
}

LaserBeam* SwitchModeLogic::LaserBeam() {
    if (!m_Laser)
        if (VadevFramework::LaserCtrl* ctrl = LaserCtrl(); ctrl && ctrl->LaserBeam())
            m_Laser = Ref<VadevFramework::LaserBeam>(ctrl->LaserBeam()->GetComponent<VadevFramework::LaserBeam>());
    return m_Laser.Get();
}

glm::vec3 SwitchModeLogic::LaserDir() {
    VadevFramework::LaserBeam* beam = LaserBeam();
    return beam ? beam->transform()->forward() : glm::vec3(0.0f);
}

glm::vec3 SwitchModeLogic::LaserOriPos() {
    VadevFramework::LaserBeam* beam = LaserBeam();
    return beam ? beam->transform()->position() : glm::vec3(0.0f);
}

glm::vec3 SwitchModeLogic::DotPos() {
    VadevFramework::LaserBeam* beam = LaserBeam();
    return beam ? beam->DotWorldPos() : glm::vec3(0.0f);
}

float SwitchModeLogic::LaserDistance() {
    VadevFramework::LaserBeam* beam = LaserBeam();
    return beam ? beam->Distance() : 0.0f;
}

void SwitchModeLogic::ChangeMode(EMode mode) {
    m_CurrentMode = mode;
    if (mode == EMode::None) return;
    Camera* camera = Camera::main();
    if (camera) {
        camera->transform()->SetEulerAngles(glm::vec3(0.0f));
        if (auto* tracking = camera->GetComponent<HeadTracking>()) tracking->SetEnabled(mode == EMode::Free);
        camera->transform()->SetPosition(glm::vec3(0.0f));
    }
    if (mode == EMode::Free) HeadTracking::Recenter();
}

}  // namespace VadevFramework
