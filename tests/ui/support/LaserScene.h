#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "support/EngineTest.h"
#include "ui/input/LaserBeam.h"
#include "ui/support/RecordingShellCalls.h"

namespace NimboTest {

// The pointer's scene for the pointer controls: the main camera at the
// origin looking along +z (60° field of view), the canvas root (tagged
// "CanvasRoot") at (0, 0, 10), and an inactive "LaserBeam" object at
// `laserAt` with its beam and reticle children and a LaserBeam (20 units
// long until a hit shortens it), which the test gives its control and then
// activates. Each test starts with fresh player preferences, bus, touch pad,
// input and 3DoF state, and records the shell's calls and the view events
// the controls send ("OnReachCeiling(x)", "OnLeaveCeiling", ...).
class LaserScene : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Activates the laser object (its components wake).
    void Activate();
    // Puts a laser control on the main camera that drives the laser object
    // from the origin, so that the pointer's dot is the laser's (SwitchModeLogic::DotPos).
    void DriveFromCamera();
    bool BeamShown() const;
    bool ReticleShown() const;
    // One frame with the gesture of that frame.
    void Gesture(int fingers, int kind, float dx = 0, float dy = 0);
    void Send(int id, const Engine::ObjectArray& param = {});
    std::vector<std::string> TakeEvents();

    Engine::Camera* camera = nullptr;
    Engine::GameObject* canvasRoot = nullptr;
    Engine::GameObject* laserObject = nullptr;
    VadevFramework::LaserBeam* laser = nullptr;
    std::shared_ptr<RecordingShellCalls> calls;
    glm::vec3 laserAt{0.0f};

private:
    void OnEvent(int key, const Engine::ObjectArray& param);

    std::vector<std::string> m_Events;
    VadevFramework::EventRegisterHelper m_Helper{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace NimboTest
