/*
 * Feeds phone orientations through the simulated sensor and checks the laser's rotation, then lets
 * the phone lie still to see the beam hide and return. The sensor side must be running and both
 * manager switches on before the laser is activated, because the component under test works only
 * in that mode. Each sample is waited for and followed by one frame, which carries it to the
 * laser.
 */
#include "ui/threedof/ThreeDofRotate.h"

#include <gtest/gtest.h>

#include "engine/base/Quaternion.h"
#include "engine/input/Input.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "platform/android/AndroidSide.h"
#include "ui/support/LaserScene.h"
#include "ui/threedof/ThreeDofManager.h"

namespace VadevFramework {
namespace {

constexpr float kSensorStep = 0.25f;  // exact in binary

class ThreeDofRotateTest : public NimboTest::LaserScene {
public:
    void SetUp() override {
        LaserScene::SetUp();
        side.Start();
        rotate = laserObject->AddComponent<ThreeDofRotate>();
        ThreeDofManager::Instance().SetIsThreeDofRayEnable(true);
        ThreeDofManager::Instance().SetIsThreeDofEnable(true);
        Activate();
        RunFrames(1, kSensorStep);
    }
    void TearDown() override {
        // The scene goes first, while the sensor side that its component uses is still running.
        LaserScene::TearDown();
        side.Stop();
    }
    // A phone sample through the sensor's thread, then one frame.
    void Sample(glm::vec3 phoneDegrees) {
        glm::quat q = Engine::Quaternion::Euler(phoneDegrees);
        // z is negated here because ThreeDofHelper negates it again on the way in, so the laser
        // gets the rotation that was asked for.
        ASSERT_TRUE(side.FeedQuaternion({q.x, q.y, -q.z, q.w}));
        side.WaitSensorIdle();
        RunFrames(1, kSensorStep);
    }

    Platform::AndroidSide side;
    ThreeDofRotate* rotate = nullptr;
};

TEST_F(ThreeDofRotateTest, TheLaserTakesThePhonesOrientationTiltedDownAndRecentredToTheHeadsYaw) {
    EXPECT_TRUE(rotate->enabled());
    Sample({10, 40, 0});
    glm::vec3 e = laserObject->transform()->eulerAngles();
    // The tilt adds 25 to the phone's pitch: 10 becomes 35, while the yaw of 40 passes unchanged.
    EXPECT_NEAR(e.x, 35, 1e-2);
    EXPECT_NEAR(e.y, 40, 1e-2);

    camera->transform()->SetEulerAngles({0, 30, 0});
    Send(static_cast<int>(AndroidEventID::ThreeDofReset));
    Sample({10, 40, 0});
    e = laserObject->transform()->eulerAngles();
    // The phone has not moved, yet its yaw of 40 now reads as 30, the yaw of the head at the
    // reset.
    EXPECT_NEAR(e.y, 30, 1e-2);
    EXPECT_EQ(calls->lines.back(), "ShowIconToast(2, RayResetFinish, 1.000000)");
}

TEST_F(ThreeDofRotateTest, APhoneLyingStillHidesTheBeamAndPickingItUpShowsItInTheNextFrame) {
    Engine::Input::SetAcceleration({0, -1, 0});
    RunFrames(24, kSensorStep);  // the first check sees the phone put down
    EXPECT_FALSE(rotate->IsDisappear());
    RunFrames(25, kSensorStep);  // 6 s lying still
    EXPECT_TRUE(rotate->IsDisappear());
    EXPECT_FALSE(BeamShown());
    EXPECT_FALSE(ReticleShown());  // the ray rests on nothing tappable
    // A change of 0.05 on one axis is enough to count as picking the phone up.
    Engine::Input::SetAcceleration({0, -1, 0.05f});
    RunFrames(1, kSensorStep);
    EXPECT_FALSE(rotate->IsDisappear());
    EXPECT_TRUE(BeamShown());
    EXPECT_TRUE(ReticleShown());

    Send(static_cast<int>(ViewEventID::SpaceRayTap), {true});
    RunFrames(25, kSensorStep);
    EXPECT_FALSE(BeamShown());
    EXPECT_TRUE(ReticleShown());  // over a tappable element the reticle stays
}

}  // namespace
}  // namespace VadevFramework
