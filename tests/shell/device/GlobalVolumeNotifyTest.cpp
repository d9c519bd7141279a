/*
 * Checks when the volume notice appears, what its bar shows and when it goes away. A VOLUMECHANGE
 * message enters through MessageEnumRule and brings up the notice, whose bar takes its level from
 * the registered FixedVolume; the second test calls Show and Hide directly. The view and its
 * closing timer advance only as frames run, so the tests step time with Seconds and then ask the
 * UI manager whether the view is active.
 */
#include "shell/device/GlobalVolumeNotify.h"

#include <gtest/gtest.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "framework/core/Container.h"
#include "framework/tasks/Timer.h"
#include "shell/device/IVolumeInfo.h"
#include "shell/device/SystemVolume.h"
#include "shell/message/MessageEnumRule.h"
#include "support/ScreenTest.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::UIManager;

// A volume the test sets directly.
class FixedVolume : public IVolumeInfo {
public:
    // Static because the container is given the type and not an object, so the test has no
    // instance to set it on.
    static inline float volume = 0;
    float Volume() override { return volume; }
    void SetVolume(float) override {}
    float MaxVolume() override { return 10; }
};

// The notice over its shipped template, with the real timer, on the fake
// frame clock (one frame is 0.1 s).
class GlobalVolumeNotifyTest : public NimboTest::ScreenTest {
protected:
    static constexpr float kStep = 0.1f;

    void SetUp() override {
        ScreenTest::SetUp();
        VadevFramework::Container::Regist<IVolumeInfo, FixedVolume>();
        SystemVolume::Reset();
        GlobalVolumeNotify::Reset();
        VadevFramework::Timer::Instance();
    }
    void TearDown() override {
        GlobalVolumeNotify::Reset();
        SystemVolume::Reset();
        ScreenTest::TearDown();
    }
    // Adding 0.5 rounds to the nearest frame. 2.8 / 0.1 can come out just under 28 in float, and
    // plain truncation would then run one frame too few.
    static void Seconds(float seconds) { RunFrames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    // A view the manager has no state for counts as not shown.
    static bool Shown() {
        auto state = UIManager::Instance().State().StateOf(GlobalVolumeNotify::kViewId);
        return state && state->active;
    }
    // Looks the view up afresh at each call and gives null while it does not exist.
    static Engine::Transform* Part(const char* path) {
        Engine::GameObject* root = Engine::GameObject::Find("GlobalVolumeNotifyView(Clone)");
        return root ? root->transform()->Find(path) : nullptr;
    }
    // Needs the view to exist, as Part's result is used unchecked; assert Shown first.
    static float Bar() {
        return Part("PnlMain/BGCanvas/BG/Slider/FillImg")->GetComponent<Engine::Image>()->fillAmount();
    }
};

TEST_F(GlobalVolumeNotifyTest, AVolumeChangeShowsTheNoticeForThreeSeconds) {
    FixedVolume::volume = 0.4f;
    MessageEnumRule::Match(R"({"type":"VOLUMECHANGE"})");
    // The view needs a frame to come up after the message.
    RunFrames(1, kStep);
    ASSERT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Part("PnlMain/BGCanvas")->GetComponent<Engine::CanvasGroup>()->alpha(), 1) << "faded in";
    FixedVolume::volume = 0.7f;
    MessageEnumRule::Match(R"({"type":"VOLUMECHANGE"})");
    // No frame has run since the message, so the bar is set within the call itself.
    EXPECT_FLOAT_EQ(Bar(), 0.7f) << "the bar follows VolumeChange";
    // This is 3.4 s after the first message but 2.8 s after the second, so the notice survives
    // only if the time was restarted. The next 0.4 s pass the three seconds.
    Seconds(2.8f);
    EXPECT_TRUE(Shown()) << "the second change started the three seconds again";
    Seconds(0.4f);
    EXPECT_FALSE(Shown());
}

TEST_F(GlobalVolumeNotifyTest, ANoticeWithoutTimeStaysAndAForbiddenOneNeverShows) {
    // A time of 0 means no closing timer.
    GlobalVolumeNotify::Show(0);
    Seconds(20);
    EXPECT_TRUE(Shown());
    GlobalVolumeNotify::SetCanActive(false);
    RunFrames(1, kStep);
    EXPECT_FALSE(Shown()) << "forbidding hides it at once";
    // While forbidden, Show is dropped and not kept for later.
    GlobalVolumeNotify::Show(3);
    RunFrames(1, kStep);
    EXPECT_FALSE(Shown());
    GlobalVolumeNotify::SetCanActive(true);
    GlobalVolumeNotify::Show(3);
    // Hide comes before a frame has run, so it has to undo both the pending display and the
    // three-second timer.
    GlobalVolumeNotify::Hide();
    Seconds(4);
    EXPECT_FALSE(Shown());
    GlobalVolumeNotify::Show(0);
    Seconds(4);
    EXPECT_TRUE(Shown()) << "the cancelled timer does not close a later notice";
}

}  // namespace
}  // namespace Nimbo
