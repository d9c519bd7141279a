/*
 * Checks two ways in which view events place things in front of the camera: a one-time placement
 * of the canvas root and a panel that follows for as long as it is asked to. Both start from a
 * known position, receive events through Send and must return to exactly that position.
 */
#include "ui/threedof/ThreeDofResetRoot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/events/ids/ViewEventID.h"
#include "ui/support/LaserScene.h"
#include "ui/touch/FollowCamera.h"

namespace VadevFramework {
namespace {

class PanelPlacementTest : public NimboTest::LaserScene {};

TEST_F(PanelPlacementTest, TheCanvasRootStandsAheadAtTheHeadsPitchAndGoesBack) {
    auto* root = canvasRoot->AddComponent<ThreeDofResetRoot>();
    RunFrames(1);
    // The yaw of 40 must have no effect: x stays 0, and only the pitch of 30 upwards moves the
    // root, to y 5 and z about 8.66.
    camera->transform()->SetEulerAngles({-30, 40, 0});  // looking up and to the side
    Send(static_cast<int>(ViewEventID::ThreeDofResetPos));
    glm::vec3 at = canvasRoot->transform()->position();
    EXPECT_NEAR(at.x, 0, 1e-4);
    EXPECT_NEAR(at.y, 5, 1e-4);  // -sin(-30°) x 10
    EXPECT_NEAR(at.z, 10 * std::cos(glm::radians(30.0f)), 1e-4);
    Send(static_cast<int>(ViewEventID::CanvasRootResetPos));
    EXPECT_EQ(canvasRoot->transform()->position(), glm::vec3(0, 0, 10));
    EXPECT_EQ(canvasRoot->transform()->eulerAngles(), glm::vec3(0.0f));
    Engine::Object::Destroy(root);
    // Destroy takes effect with the frame, so the event is sent after it; the root then stays
    // where it is.
    RunFrames(1);
    Send(static_cast<int>(ViewEventID::ThreeDofResetPos));
    EXPECT_EQ(canvasRoot->transform()->position(), glm::vec3(0, 0, 10));
}

TEST_F(PanelPlacementTest, APanelFollowsTheCameraWhileAskedAndReturnsToItsPlace) {
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    panel->transform()->SetPosition({0, 0, 5});
    panel->AddComponent<FollowCamera>();
    camera->transform()->SetEulerAngles({0, 90, 0});
    RunFrames(1);
    // The camera is already turned, but without the event the panel keeps its own place.
    EXPECT_EQ(panel->transform()->position(), glm::vec3(0, 0, 5));
    Send(static_cast<int>(ViewEventID::OnFollowCamera), {true});
    RunFrames(1);
    // A yaw of 90 turns forward from z to x, so 5 ahead becomes (5, 0, 0).
    EXPECT_NEAR(panel->transform()->position().x, 5, 1e-4);
    EXPECT_NEAR(panel->transform()->position().z, 0, 1e-4);
    Send(static_cast<int>(ViewEventID::OnFollowCamera));  // no parameter: ignored
    Send(static_cast<int>(ViewEventID::OnFollowCamera), {false});
    RunFrames(1);
    EXPECT_EQ(panel->transform()->position(), glm::vec3(0, 0, 5));
}

}  // namespace
}  // namespace VadevFramework
