/*
 * Checks how ThreeDofManager combines two switches, 3Dof mode and the phone ray, into the active
 * laser control, the camera mode, the stored ray state and the messages to the shell and the
 * views. It also covers the version number that marks the prompt as completed, and the recentring
 * requests. Shell calls are read from the recorder's lines and events through TakeEvents; both are
 * emptied before a step whose exact output matters. The manager is a singleton, so the tests work
 * on the same object and set the switches they depend on.
 */
#include "ui/threedof/ThreeDofManager.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/xr/HeadTracking.h"
#include "framework/feedback/VibratorManager.h"
#include "ui/input/SwitchModeLogic.h"
#include "ui/settings/HVScreenManager.h"
#include "ui/support/LaserScene.h"
#include "ui/threedof/ThreeDofRotate.h"
#include "ui/threedof/TouchRotate.h"

namespace VadevFramework {
namespace {

using Strings = std::vector<std::string>;

// Each part has three decimal digits of its own: "1.2.3" is 1 x 1000000 + 2 x 1000 + 3 = 1002003.
// So "1.10" (1010000) and "11.0" (11000000) differ, though their digits are the same without the
// dot. Missing parts count as 0. An empty text or part, a fourth part, a sign, a space, a letter
// or a part of 1000 gives -2.
TEST(ThreeDofManagerVersion, AppVersionNumbersKeepTheirPartsApart) {
    struct Case {
        const char* text;
        int number;
    } cases[] = {
        {"1.2.3", 1002003}, {"1.10", 1010000}, {"11.0", 11000000}, {"1", 1000000}, {"0.0.1", 1},
        {"", -2},           {"1..2", -2},      {"1.2.3.4", -2},    {"1.x", -2},    {"1.1000", -2},
        {"-1.0", -2},       {" 1.0", -2},      {"1.0.", -2},
    };
    for (const Case& c : cases) EXPECT_EQ(ThreeDofManager::AppVersionNumber(c.text), c.number) << c.text;
}

class ThreeDofManagerTest : public NimboTest::LaserScene {
public:
    ThreeDofManager& manager = ThreeDofManager::Instance();
};

TEST_F(ThreeDofManagerTest, ThePromptCountsAsDoneOnlyForTheVersionItWasCompletedIn) {
    Engine::Application::SetVersion("1.10");
    // The stored -1 equals no version number, and it also differs from the -2 of an unreadable
    // version.
    EXPECT_FALSE(manager.IsPromptDoneForThisVersion());  // never completed: -1
    manager.FinishThreeDofPromptInfo();
    EXPECT_TRUE(manager.IsPromptDoneForThisVersion());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(ThreeDofManager::APPVERSION_KEY), 1010000);
    // The number saved under 1.10 stays in the preferences but no longer matches, so the prompt is
    // due again.
    Engine::Application::SetVersion("11.0");
    EXPECT_FALSE(manager.IsPromptDoneForThisVersion());
}

TEST_F(ThreeDofManagerTest, TheModeTableSetsTheControlsTheSpaceRayAndTheCameraMode) {
    auto* touch = laserObject->AddComponent<TouchRotate>();
    auto* phone = laserObject->AddComponent<ThreeDofRotate>();
    Activate();
    struct Case {
        bool threeDof;
        bool ray;
        bool touchEnabled;
        SwitchModeLogic::EMode mode;
        bool spaceRay;
    } cases[] = {
        {false, false, true, SwitchModeLogic::EMode::Window, false},
        {false, true, false, SwitchModeLogic::EMode::Window, false},
        {true, false, true, SwitchModeLogic::EMode::Free, false},
        {true, true, false, SwitchModeLogic::EMode::Free, true},
    };
    for (const Case& c : cases) {
        // Mode off first, so the ray switch is set outside 3Dof mode in each row and the row does
        // not depend on the one before it.
        manager.SetIsThreeDofEnable(false);
        manager.SetIsThreeDofRayEnable(c.ray);
        manager.SetIsThreeDofEnable(c.threeDof);
        manager.ThreeDofChange(c.threeDof);
        // Off with the ray on still hands the pointer to the touch pad.
        bool touchEnabled = c.threeDof ? c.touchEnabled : true;
        EXPECT_EQ(touch->enabled(), touchEnabled) << c.threeDof << c.ray;
        EXPECT_EQ(phone->enabled(), !touchEnabled) << c.threeDof << c.ray;
        EXPECT_EQ(SwitchModeLogic::Instance().CurrentMode(), c.mode) << c.threeDof << c.ray;
        EXPECT_EQ(manager.IsSpaceRayEnable(), c.spaceRay) << c.threeDof << c.ray;
        // The saved state follows the combination, not the ray switch alone: only the row with
        // both on stores 1.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(ThreeDofManager::Space_RAYSTATE_KEY), c.spaceRay ? 1 : 0);
    }
}

TEST_F(ThreeDofManagerTest, ARaySwitchBeforeTheLaserExistsIsAppliedWhenItsControlsWake) {
    manager.SetIsThreeDofRayEnable(true);  // no "LaserBeam" yet in the scene (inactive: not found)
    // The phone is told at once even though there is no laser to switch; the choice reaches the
    // controls when Activate wakes them.
    EXPECT_EQ(calls->lines, Strings{"SetPhoneThreeDof()"});
    auto* touch = laserObject->AddComponent<TouchRotate>();
    auto* phone = laserObject->AddComponent<ThreeDofRotate>();
    Activate();
    EXPECT_FALSE(touch->enabled());
    EXPECT_TRUE(phone->enabled());
}

TEST_F(ThreeDofManagerTest, SwitchingSendsTheViewEventsAndTellsTheAndroidSide) {
    TakeEvents();
    manager.SetIsThreeDofEnable(true);
    EXPECT_EQ(TakeEvents(), (Strings{"OnSpaceMode(True)", "OnFollowCamera(True)"}));
    manager.SetIsThreeDofEnable(false);
    // Leaving sends the same two events with False and then also asks the canvas root to return to
    // its place.
    EXPECT_EQ(TakeEvents(), (Strings{"OnSpaceMode(False)", "OnFollowCamera(False)", "CanvasRootResetPos"}));
    EXPECT_EQ(calls->lines, (Strings{"Change3Dof(true)", "Change3Dof(false)"}));
}

TEST_F(ThreeDofManagerTest, LeavingTheRayModeRestoresTheOrientationTheWearerHad) {
    for (bool landscape : {true, false}) {
        // Drops what the screen manager remembers, so the second pass reads the orientation afresh
        // instead of reusing the first one.
        HVScreenManager::Instance().Forget();
        calls->isLandscape = landscape;
        // The recorder answers SetPhoneThreeDof by reporting portrait, so the wearer's orientation
        // has to be read before that call. In the landscape pass a later read would restore false.
        manager.SetIsThreeDofRayEnable(true);
        manager.SetIsThreeDofEnable(true);
        // Leaves only the calls made on leaving, so the front line is the first of them.
        calls->lines.clear();
        manager.SetIsThreeDofEnable(false);
        ASSERT_FALSE(calls->lines.empty());
        EXPECT_EQ(calls->lines.front(), std::string("SetOrientation(") + (landscape ? "true" : "false") + ")");
        manager.SetIsThreeDofRayEnable(false);
    }
}

TEST_F(ThreeDofManagerTest, RecentresHappenOnlyIn3DofModeAndTheToastShowsWithoutVibration) {
    Engine::HeadTracking::Reset();
    manager.ThreeDofReset(ThreeDofResetType::ThreeDofRay);
    manager.ThreeDofReset(ThreeDofResetType::Null);
    EXPECT_TRUE(calls->lines.empty());
    EXPECT_EQ(Engine::HeadTracking::recenterCount(), 0);

    manager.SetIsThreeDofEnable(true);
    calls->lines.clear();
    // Taken after the mode is on, so a recentring caused by the switch itself is not counted
    // below.
    int recentred = Engine::HeadTracking::recenterCount();
    TakeEvents();
    VibratorManager::Instance().SetIsVibrationEnable(true);
    manager.ThreeDofReset(ThreeDofResetType::ThreeDofRay);
    VibratorManager::Instance().SetIsVibrationEnable(false);
    manager.ThreeDofReset(ThreeDofResetType::ThreeDofRay);
    // The first reset, with vibration on, gives a shock and then the toast; the second, with it
    // off, gives the toast alone.
    EXPECT_EQ(calls->lines, (Strings{"StartOneShock(100, 200)", "ShowIconToast(2, RayResetFinish, 1.000000)",
                                     "ShowIconToast(2, RayResetFinish, 1.000000)"}));
    manager.ThreeDofReset(ThreeDofResetType::Null);
    // Exactly one more after three resets: the two of type ThreeDofRay left the head tracking
    // alone, and only Null recentred it and sent the event.
    EXPECT_EQ(Engine::HeadTracking::recenterCount(), recentred + 1);
    EXPECT_EQ(TakeEvents(), Strings{"ThreeDofResetPos"});
}

}  // namespace
}  // namespace VadevFramework
