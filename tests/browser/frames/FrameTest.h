#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "browser/BrowserTest.h"
#include "browser/frames/SubWebGroupPresenter.h"
#include "browser/frames/SubWebGroupView.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "ui/input/LaserBeam.h"
#include "ui/input/LaserCtrl.h"

namespace NimboTest {

// The browser with a pointer scene: the main camera at the origin looking
// along +z with the laser's ray source (no offset), the "LaserBeam" object
// at the origin, a "WindowUI" parent for the frames, and small stand-ins
// registered for the hosted views 18, 14 and 22, which append "<id> <call>"
// to `subViewCalls`. 3DoF mode, the 3DoF ray and the touch pad start off.
class FrameTest : public BrowserTest {
public:
    static inline std::vector<std::string> subViewCalls;

protected:
    void SetUp() override;
    void TearDown() override;

    // Enters a stand-in screen (id 45, which has no view of its own) with
    // PushStack, for the browser to go back to.
    static void EnterBaseView();
    // A new frame on a new blank window, created and shown as the group screen does.
    std::shared_ptr<Nimbo::SubWebGroupView> AddFrame();
    static Nimbo::SubWebGroupPresenter& PresenterOf(const Nimbo::SubWebGroupView& frame);
    // 3DoF mode and the 3DoF ray; both on makes the space ray.
    static void SetModes(bool threeDof, bool ray);
    // One frame in which the touch pad reports that gesture, then the late update.
    void Gesture(int fingers, int kind, float dx = 0, float dy = 0);
    // The engine's late-update event, as the shell sends it each frame.
    static void LateUpdate();
    // Turns the laser to look at a world point.
    void PointAt(glm::vec3 point);
    static std::vector<std::string> Take(std::vector<std::string>& lines);

    Engine::Camera* camera = nullptr;
    Engine::GameObject* laserObject = nullptr;
    VadevFramework::LaserBeam* laser = nullptr;
    VadevFramework::LaserCtrl* laserCtrl = nullptr;
    Engine::GameObject* windowUI = nullptr;
    std::vector<std::shared_ptr<Nimbo::SubWebGroupView>> frames;
};

}  // namespace NimboTest
