/*
 * Plays finger gestures on the touch pad and checks how TouchRotate turns the laser, when beam and
 * reticle show, and which edge events are sent. Each Gesture call also takes a frame, so the
 * counts of gestures and frames together give the elapsed time at 60 frames a second. A turn needs
 * a one-finger TouchStart first; the moves after it rotate the laser, and the lift ends it. A
 * second fixture uses a very short laser to reach the case where the edge step has no solution.
 */
#include "ui/threedof/TouchRotate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Quaternion.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "platform/touch/Gesture.h"
#include "ui/input/SwitchModeLogic.h"
#include "ui/support/LaserScene.h"

namespace VadevFramework {
namespace {

using Platform::GestureKind;
using Strings = std::vector<std::string>;

constexpr int kStart = static_cast<int>(GestureKind::TouchStart);
constexpr int kDown = static_cast<int>(GestureKind::TouchDown);
constexpr int kUp = static_cast<int>(GestureKind::TouchUp);
constexpr int kTap = static_cast<int>(GestureKind::SimpleTap);

TEST(TouchRotateSpeed, ConstraintSpeedShapesEachAxisAlongItsCurve) {
    struct Case {
        float x, y;
        float shapedX, shapedY;
    } cases[] = {
        {0, 0, 0, 0},
        {39, 0, std::log(1.65f) * 150, 0},  // the slow branch
        {40, 0, std::log(5.0f) * 150, 0},   // the steep branch
        {-40, 0, -std::log(5.0f) * 150, 0},
        {4000, 0, 600, 0},                 // clamped
        {0, 20, 0, std::log(5.0f) * 150},  // y is doubled first: 40
        {0, -19.5f, 0, -std::log(1.65f) * 150},
        {0, -4000, 0, -600},
    };
    for (const Case& c : cases) {
        glm::vec2 shaped = TouchRotate::ConstraintSpeed(c.x, c.y);
        EXPECT_NEAR(shaped.x, c.shapedX, 1e-3) << c.x << ", " << c.y;
        EXPECT_NEAR(shaped.y, c.shapedY, 1e-3) << c.x << ", " << c.y;
    }
}

class TouchRotateTest : public NimboTest::LaserScene {
public:
    void SetUp() override {
        LaserScene::SetUp();
        rotate = laserObject->AddComponent<TouchRotate>();
        rotate->m_DeltaSpeed = {0.02f, 0.02f};  // the scene's: about 6° a move at 60 pixels
        Activate();
        RunFrames(1);
    }
    // The dot in view coordinates, where y runs from 0 at the bottom edge to 1 at the top.
    glm::vec3 Viewport() const { return camera->WorldToViewportPoint(laser->DotWorldPos()); }

    TouchRotate* rotate = nullptr;
};

TEST_F(TouchRotateTest, TheBeamShowsATenthOfASecondAfterTheFingerLandsAndGoesWhenItLifts) {
    Gesture(1, kStart);
    EXPECT_FALSE(BeamShown());
    EXPECT_TRUE(ReticleShown());
    RunFrames(4);  // 5/60 s since the touch
    EXPECT_FALSE(BeamShown());
    Gesture(1, kDown);  // a resting finger turns nothing
    Gesture(1, kDown);
    Gesture(1, kDown);  // 8/60 s
    EXPECT_TRUE(BeamShown());
    EXPECT_EQ(laserObject->transform()->rotation(), glm::quat(1, 0, 0, 0));
    Gesture(1, kUp);
    EXPECT_FALSE(BeamShown());
    // -1 marks the timer as not running, so the 30 frames that follow cannot bring the beam back.
    EXPECT_EQ(rotate->RayShowTimer(), -1);
    RunFrames(30);
    EXPECT_FALSE(BeamShown());
}

TEST_F(TouchRotateTest, WithHidePointerTheReticleGoesThreeSecondsAfterTheLiftUnlessTouchedAgain) {
    Send(static_cast<int>(PointerRayEventID::OnHidePointer), {true});
    Gesture(1, kStart);
    Gesture(1, kUp);
    RunFrames(170);  // 2.85 s
    EXPECT_TRUE(ReticleShown());
    // A new touch cancels the hiding: the 200 frames held are more than three seconds, and the
    // reticle stays. The count starts again at the next lift.
    Gesture(1, kStart);
    RunFrames(200);
    EXPECT_TRUE(ReticleShown());
    Gesture(1, kUp);
    // Three seconds are 180 frames, so 181 is just past the limit.
    RunFrames(181);
    EXPECT_FALSE(ReticleShown());
    Send(static_cast<int>(PointerRayEventID::OnHidePointer));  // no parameter: ignored
    Send(static_cast<int>(PointerRayEventID::OnHidePointer), {false});
    Gesture(1, kStart);
    Gesture(1, kUp);
    RunFrames(200);
    EXPECT_TRUE(ReticleShown());
}

TEST_F(TouchRotateTest, TheDotHeldAtTheTopEdgeReachesTheCeilingOnEveryMoveAndLeavesOnceOnTheLift) {
    Gesture(1, kStart);
    // Twelve moves upwards are more than the view allows, so the later ones push against the top
    // edge.
    for (int i = 0; i < 12; ++i) Gesture(1, kDown, 0, 30);
    glm::vec3 v = Viewport();
    EXPECT_LE(v.y, 1.001f);  // held inside the view
    EXPECT_GT(v.y, 0.9f);
    Strings events = TakeEvents();
    ASSERT_GE(events.size(), 3u);
    int reaches = 0;
    for (const std::string& event : events) {
        // rfind from position 0 matches only at the start, so this accepts any argument but no
        // other event.
        EXPECT_EQ(event.rfind("OnReachCeiling(", 0), 0u) << event;
        ++reaches;
    }
    // One move at the edge sends one event, which shows that reaching is repeated with each move,
    // while leaving is sent once on the lift.
    Gesture(1, kDown, 0, 30);
    EXPECT_EQ(TakeEvents().size(), 1u);
    Gesture(1, kUp);
    EXPECT_EQ(TakeEvents(), Strings{"OnLeaveCeiling"});
    EXPECT_GT(reaches, 0);
    // No roll is left.
    EXPECT_NEAR(laserObject->transform()->eulerAngles().z, 0, 1e-3);
}

TEST_F(TouchRotateTest, AFixedPointerIgnoresMovesButATapStillPulsesTheReticle) {
    Send(static_cast<int>(PointerRayEventID::OnPointerFixedCenter), {true});
    Gesture(1, kStart);
    Gesture(1, kDown, 300, 300);
    EXPECT_EQ(laserObject->transform()->rotation(), glm::quat(1, 0, 0, 0));
    // Fixing the pointer blocks the turning only; the tap still gets through to the laser's click
    // animation.
    Gesture(1, kTap);
    EXPECT_TRUE(laser->ClickAnim());
}

TEST_F(TouchRotateTest, AHomeLongPressOutside3DofPointsTheLaserForward) {
    Gesture(1, kStart);
    Gesture(1, kDown, 50, 10);
    EXPECT_NE(laserObject->transform()->rotation(), glm::quat(1, 0, 0, 0));
    Send(static_cast<int>(AndroidEventID::HomeLong));
    EXPECT_EQ(laserObject->transform()->rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(TouchRotateTest, TwoFingersEndTheOneFingerTurn) {
    Gesture(1, kStart);
    Gesture(2, kStart);
    EXPECT_FALSE(rotate->IsTouchStart());
    // The second finger ended the turn, and a move without a new TouchStart does not resume it.
    Gesture(1, kDown, 50, 0);
    EXPECT_EQ(laserObject->transform()->rotation(), glm::quat(1, 0, 0, 0));
}

// A laser below the camera that is too short to reach the edge line: the
// edge step has no point at its length and turns nothing.
class ShortLaserTest : public NimboTest::LaserScene {
public:
    void SetUp() override {
        // Assigned before the base SetUp runs, so the scene is built with the laser at this place.
        laserAt = {0, -2, 0};
        LaserScene::SetUp();
        rotate = laserObject->AddComponent<TouchRotate>();
        Activate();
        laser->SetDistance(0.5f);
        RunFrames(1);
    }
    TouchRotate* rotate = nullptr;
};

TEST_F(ShortLaserTest, NoRealRootAtTheEdgeLeavesTheStepUnturnedAndTheTransformFinite) {
    for (float pitch : {80.0f, -80.0f}) {
        // Both pitches start from the same unturned laser, so the second does not build on the
        // first.
        laserObject->transform()->SetRotation(glm::quat(1, 0, 0, 0));
        rotate->ConstraintEdge(Engine::Quaternion::Euler({pitch, 0, 0}));
        glm::quat q = laserObject->transform()->rotation();
        // A root of a negative number would be NaN and would spread through the whole rotation, so
        // each component is checked.
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(q[i])) << pitch;
        glm::vec3 e = laserObject->transform()->eulerAngles();
        // Angles are compared modulo 360, since -80 may be read back as 280: both sides then give
        // 280.
        EXPECT_NEAR(std::fmod(e.x + 360, 360), std::fmod(pitch + 360, 360), 1e-2) << pitch;
    }
}

}  // namespace
}  // namespace VadevFramework
