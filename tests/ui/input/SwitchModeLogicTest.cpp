/*
 * Tests the switch between window and free mode and the lookup of the laser. Changing the mode
 * acts on the main camera and its head tracking, so the fixture builds both on one object. The
 * laser is reached through the LaserCtrl on that same camera object, which has to be given a beam
 * before the logic can return one.
 */
#include "ui/input/SwitchModeLogic.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/xr/HeadTracking.h"
#include "support/EngineTest.h"
#include "ui/input/LaserBeam.h"
#include "ui/input/LaserCtrl.h"

namespace VadevFramework {
namespace {

using namespace Engine;

class SwitchModeLogicTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The recentre count is static, so it has to start from zero for the exact counts below.
        HeadTracking::Reset();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        tracking = cameraObject->AddComponent<HeadTracking>();
    }
    Camera* camera = nullptr;
    HeadTracking* tracking = nullptr;
};

TEST_F(SwitchModeLogicTest, FreeModeTracksTheHeadAndRecentresEachTimeWindowModeNever) {
    SwitchModeLogic& logic = SwitchModeLogic::Instance();
    EXPECT_EQ(logic.CurrentMode(), SwitchModeLogic::EMode::Window);
    camera->transform()->SetPosition({1, 2, 3});
    camera->transform()->SetEulerAngles({10, 20, 0});
    logic.ChangeMode(SwitchModeLogic::EMode::Free);
    // Choosing the mode that is already set is not skipped: the second call recentres again, which
    // makes the count 2.
    logic.ChangeMode(SwitchModeLogic::EMode::Free);
    EXPECT_TRUE(tracking->enabled());
    EXPECT_EQ(HeadTracking::recenterCount(), 2);
    EXPECT_EQ(camera->transform()->position(), glm::vec3(0));
    logic.ChangeMode(SwitchModeLogic::EMode::Window);
    EXPECT_FALSE(tracking->enabled());
    EXPECT_EQ(HeadTracking::recenterCount(), 2);
    // The camera was turned by 10 and 20 degrees, so zero here shows that window mode clears the
    // rotation left behind.
    EXPECT_EQ(camera->transform()->eulerAngles(), glm::vec3(0));
    logic.ChangeMode(SwitchModeLogic::EMode::None);
    EXPECT_EQ(logic.CurrentMode(), SwitchModeLogic::EMode::None);
}

TEST_F(SwitchModeLogicTest, TheLaserIsFoundOnFirstUseAndAgainAfterItWasDestroyed) {
    SwitchModeLogic& logic = SwitchModeLogic::Instance();
    // With no laser in the scene the queries answer null and zero, and this early miss must not be
    // remembered as the final answer.
    EXPECT_EQ(logic.LaserBeam(), nullptr);
    EXPECT_EQ(logic.LaserDistance(), 0);
    GameObject* laserObject = GameObject::Create("LaserBeam");
    auto* beam = laserObject->AddComponent<LaserBeam>();
    // The object is inactive while LaserCtrl is added and given its beam, so it becomes active
    // with the beam already assigned.
    camera->gameObject()->SetActive(false);
    camera->gameObject()->AddComponent<LaserCtrl>()->SetLaserBeam(laserObject->transform());
    camera->gameObject()->SetActive(true);
    EXPECT_EQ(logic.LaserBeam(), beam);
    EXPECT_EQ(logic.LaserOriPos(), laserObject->transform()->position());
    EXPECT_FLOAT_EQ(logic.LaserDistance(), 20) << "the beam's length at start";
    Object::Destroy(laserObject);
    GameObject* again = GameObject::Create("LaserBeam");
    auto* second = again->AddComponent<LaserBeam>();
    // The control still refers to the destroyed beam's transform, so it is pointed at the new one
    // before the lookup.
    logic.LaserCtrl()->SetLaserBeam(again->transform());
    EXPECT_EQ(logic.LaserBeam(), second);
}

}  // namespace
}  // namespace VadevFramework
