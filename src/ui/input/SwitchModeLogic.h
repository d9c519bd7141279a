#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "framework/core/MonoSingleton.h"

namespace VadevFramework {

class LaserBeam;
class LaserCtrl;

// The space mode of the main camera: in Window mode the camera stands
// fixed at the origin; in Free mode it follows the wearer's head from a
// recentred origin. Also the cached way to the laser pointer: the laser
// control on the main camera and the beam on its laser object, looked up
// on first use and again once destroyed. Starts in Window mode; the mode
// changes only through ChangeMode. Main thread only.
class SwitchModeLogic : public MonoSingleton<SwitchModeLogic> {
public:
    enum class EMode : int { None = 0, Window = 1, Free = 2 };

    SwitchModeLogic() = default;

    EMode CurrentMode() const { return m_CurrentMode; }
    // Null without a main camera carrying one.
    VadevFramework::LaserCtrl* LaserCtrl();
    // Null without a laser control or a beam on its laser object.
    VadevFramework::LaserBeam* LaserBeam();
    // The beam's values; zero without a beam.
    glm::vec3 LaserDir();
    glm::vec3 LaserOriPos();
    glm::vec3 DotPos();
    float LaserDistance();

    // Window: camera rotation and position to zero, head tracking off.
    // Free: the same with head tracking on, then the tracking recentred.
    void ChangeMode(EMode mode);

private:
    EMode m_CurrentMode = EMode::Window;
    Engine::Ref<VadevFramework::LaserBeam> m_Laser;
    Engine::Ref<VadevFramework::LaserCtrl> m_LaserCtrl;
};

}  // namespace VadevFramework
