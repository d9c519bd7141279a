/*
 * Drives demo mode through the messages of the wearing sensor and checks which screen shows, which
 * video plays and what is left behind afterwards. A message that the glasses are off starts a
 * countdown; after 5 s the open screen closes, and the message that they are on again then opens
 * the demo, or the home if there is no video. Much of the state sits in singletons and statics, so
 * SetUp and TearDown reset it around each fixture test. Time moves only through RunFrames, which
 * makes the 5 s limit exact to a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/core/Container.h"
#include "platform/android/AndroidSide.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "settings/SettingsClasses.h"
#include "settings/demo/DemoModeManager.h"
#include "settings/demo/DemoModeMessage.h"
#include "settings/demo/DemoModePresenter.h"
#include "shell/android/AndroidUtils.h"
#include "shell/device/GlobalVolumeNotify.h"
#include "shell/message/MessageEnumRule.h"
#include "shell/navigation/BackLogic.h"
#include "support/LogCapture.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/views/RecordingView.h"

namespace NimboTest {
namespace {

using Nimbo::DemoModeManager;
using Nimbo::DemoModeMessage;
using VadevFramework::RecordingView;
using VadevFramework::RecordingViewBase;
using VadevFramework::UIManager;

// At this step 5 s are 50 frames, and 4.9 s, the case just under the limit, are 49.
constexpr float kDemoStep = 0.1f;
constexpr int kDemoView = 50;
constexpr int kScreenOnTop = 42;  // any screen the wearer had open
const char* const kTakenOff = R"({"type":"PSENSOR_ENABLE","data":{"enable":false}})";
const char* const kPutOn = R"({"type":"PSENSOR_ENABLE","data":{"enable":true}})";

// Demo mode over the demo screen's template, with the simulated phone, the
// storage root in a folder of the test's own, and the desktop, the banner
// and one screen as recording views.
class DemoModeTest : public ScreenTest {
protected:
    void ProvideClasses() override { Nimbo::SettingsClasses::Provide(); }
    // The old data path is kept before the test's own folder replaces it. The preferences are
    // emptied before ReadSwitch so that the manager reads off, which makes the enabling that
    // follows a real change.
    void SetUp() override {
        ScreenTest::SetUp();
        Platform::MainThreadDispatcher::Clear();
        Platform::MainThreadDispatcher::Instance();
        Nimbo::AndroidUtils::Reset();
        Engine::PlayerPrefs::DeleteAll();
        m_OldData = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(m_Storage.path().string());
        m_Side.Start();
        RecordingViewBase::Reset();
        VadevFramework::Container::Regist<VadevFramework::IView, RecordingView<24>>(24);
        VadevFramework::Container::Regist<VadevFramework::IView, RecordingView<0>>(0);
        VadevFramework::Container::Regist<VadevFramework::IView, RecordingView<kScreenOnTop>>(kScreenOnTop);
        Nimbo::GlobalVolumeNotify::Reset();
        Nimbo::BackLogic::Instance().Clear();
        Nimbo::BackLogic::Instance().Initialize();
        DemoModeMessage::Forget();
        DemoModeManager::Instance().ReadSwitch();
        DemoModeManager::Instance().SetIsDemoModeEnable(true);
        RunFrames(1, kDemoStep);
    }
    // The countdown is dropped first so that it cannot run out in the frame played here. The
    // preferences are emptied before ReadSwitch, which leaves the manager singleton switched off
    // for whichever test comes next.
    void TearDown() override {
        DemoModeMessage::Forget();
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(1);
        Engine::PlayerPrefs::DeleteAll();
        DemoModeManager::Instance().ReadSwitch();
        Nimbo::BackLogic::Instance().Release();
        m_Side.Stop();
        Nimbo::AndroidUtils::Reset();
        Platform::MainThreadDispatcher::Clear();
        Nimbo::GlobalVolumeNotify::Reset();
        Engine::Application::SetPersistentDataPath(m_OldData);
        ScreenTest::TearDown();
    }
    // Used between the rounds of a loop: quitting the views alone would leave the stack filled,
    // and the next round would find a screen to return to.
    static void LeaveAll() {
        UIManager::Instance().QuitAll();
        UIManager::Instance().ResetStack();
        RunFrames(1, kDemoStep);
    }
    void OpenScreen() {
        UIManager::Instance().Enter(kScreenOnTop, VadevFramework::EnterOptions::PushStack);
        RunFrames(1, kDemoStep);
    }
    // The message handled as it is in the frame it arrives in: that frame's
    // step counts as the first of the glasses being off.
    static void Deliver(const std::string& message) { Nimbo::MessageEnumRule::Match(message); }
    // Off for `seconds` in all, counting the frame of the message.
    static void StayOff(float seconds) { RunFrames(static_cast<int>(seconds / kDemoStep + 0.5f) - 1, kDemoStep); }
    // The message is handled at once, but a view it enters needs frames before it counts as
    // active, so three are run before a test looks.
    void PutOn() {
        Deliver(kPutOn);
        RunFrames(3, kDemoStep);
    }
    // The content is plain text because the tests look only at the path and the state of the
    // player, not at a picture.
    void AddVideo(const std::string& name) { m_Storage.Write("Movies/" + name, "not decoded"); }
    // A view that was never entered may have no state, which counts as not shown.
    static bool Shown(int viewId) {
        auto state = UIManager::Instance().State().StateOf(viewId);
        return state && state->active;
    }
    Nimbo::DemoModeView& View() {
        return dynamic_cast<Nimbo::DemoModeView&>(*UIManager::Instance().State().HeldView(kDemoView));
    }
    // Compares floats exactly, so `value` must be the same constant the presenter sends; calls
    // with another number of arguments are passed over.
    int VolumeCalls(float value) const {
        int calls = 0;
        for (const auto& call : m_Side.Calls())
            if (call.member == "setVolume" && call.args.size() == 1 && call.args[0].get<float>() == value) ++calls;
        return calls;
    }

    // TearDown points the data path back to the old one before this member is destroyed, so the
    // application is not left with the path of this folder.
    TempFolder m_Storage;
    std::string m_OldData;
    Platform::AndroidSide m_Side;
};

TEST_F(DemoModeTest, OnlyFiveSecondsOffThenOnStartsTheDemo) {
    AddVideo("QuorvelDemoVideo_2D.mp4");
    struct Case {
        float secondsOff;
        bool demo;
    };
    // The values lie just under, on and past the limit. LeaveAll at the end of a round is needed
    // because the last two leave the demo open.
    for (Case c : {Case{4.9f, false}, Case{5.0f, true}, Case{7.0f, true}}) {
        SCOPED_TRACE(c.secondsOff);
        OpenScreen();
        Deliver(kTakenOff);
        // The frame of the message counts as the first, so 4.9 s run 48 more frames and 5.0 s run
        // 49.
        StayOff(c.secondsOff);
        EXPECT_EQ(Shown(kScreenOnTop), !c.demo) << "the screen on top closes after 5 s";
        EXPECT_EQ(Shown(24), c.demo) << "with nothing under it, the home";
        PutOn();
        EXPECT_EQ(Shown(kDemoView), c.demo);
        LeaveAll();
    }
}

// Off twice for 3 s makes 6 s in all, yet nothing may close, because wearing the glasses resets
// the count. The 20 frames at the end add 2 s to the second stretch and bring it to 5 s.
TEST_F(DemoModeTest, PuttingTheGlassesOnInBetweenStartsTheCountdownOver) {
    OpenScreen();
    Deliver(kTakenOff);
    StayOff(3);
    PutOn();
    Deliver(kTakenOff);
    StayOff(3);
    EXPECT_TRUE(Shown(kScreenOnTop)) << "3 s and 3 s are no 5 s";
    EXPECT_FALSE(DemoModeMessage::IsTimeOut());
    RunFrames(20, kDemoStep);
    EXPECT_FALSE(Shown(kScreenOnTop));
    EXPECT_TRUE(DemoModeMessage::IsTimeOut());
}

TEST_F(DemoModeTest, TheThreeDVideoWinsOverTheFlatOneAndWithoutEitherTheHomeShows) {
    struct Case {
        std::vector<std::string> files;
        std::string played;  // empty: none, the home instead
        int material;
    };
    // The last row has files in the folder but none with the 2D or 3DLR name, so an arbitrary file
    // must not be taken for the demo. Its material value is not compared.
    const Case cases[] = {
        {{"QuorvelDemoVideo_2D.mp4"}, "QuorvelDemoVideo_2D.mp4", 1},
        {{"QuorvelDemoVideo_2D.mp4", "QuorvelDemoVideo_3DLR.mp4"}, "QuorvelDemoVideo_3DLR.mp4", 2},
        {{"QuorvelDemoVideo.mp4", "Movies"}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        // Files of the round before would otherwise remain and, with a 3D one among them, decide
        // which video is picked.
        std::filesystem::remove_all(m_Storage.path() / "Movies");
        for (const std::string& file : c.files) AddVideo(file);
        Deliver(kTakenOff);
        StayOff(5);
        PutOn();
        if (c.played.empty()) {
            EXPECT_FALSE(Shown(kDemoView));
            EXPECT_TRUE(Shown(24));
            EXPECT_TRUE(Nimbo::BackLogic::Instance().Handlers().empty()) << "no back handler is left behind";
            // This leaves the home open, as LeaveAll is skipped. The row without a video is the
            // last one; a row placed after it would start with that screen on the stack.
            continue;
        }
        ASSERT_TRUE(Shown(kDemoView));
        Engine::MediaPlayer* player = View().Player();
        EXPECT_EQ(player->MediaPath(), m_Storage.File("Movies/" + c.played));
        EXPECT_TRUE(player->IsPlaying());
        EXPECT_TRUE(player->IsLooping());
        ASSERT_TRUE(View().VideoTexture()->material());
        // The material's type tells the shader how to read the picture: 1 for the flat file and 2
        // for the one named 3DLR.
        EXPECT_EQ(View().VideoTexture()->material()->GetFloat("_Type"), c.material);
        LeaveAll();
    }
}

TEST_F(DemoModeTest, TheDemoSilencesTheVolumeNoticeAndLeavesThreeDofOffAfterwards) {
    AddVideo("QuorvelDemoVideo_2D.mp4");
    // Switched on beforehand so that finding it off can only come from the demo. It is expected to
    // stay off after the exit, unlike the volume notice, which comes back.
    VadevFramework::ThreeDofManager::Instance().SetIsThreeDofEnable(true);
    Deliver(kTakenOff);
    StayOff(5);
    PutOn();
    ASSERT_TRUE(Shown(kDemoView));
    EXPECT_FALSE(Nimbo::GlobalVolumeNotify::CanActive());
    EXPECT_FALSE(VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable());
    EXPECT_EQ(VolumeCalls(Nimbo::DemoModePresenter::kDemoVolume), 1);
    // Puts some text in place so that its clearing on exit can be seen.
    View().SubTitleText()->SetText("a cue");

    Nimbo::BackLogic::Instance().OnBackBtnDown(0, {});
    RunFrames(3, kDemoStep);
    EXPECT_FALSE(Shown(kDemoView)) << "the back key goes home";
    EXPECT_TRUE(Shown(24));
    EXPECT_TRUE(Nimbo::GlobalVolumeNotify::CanActive());
    EXPECT_FALSE(VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable());
    // The screen is hidden but still held, which is why View() can reach its player and subtitle
    // after the exit.
    EXPECT_EQ(View().Player()->MediaPath(), "") << "the video is closed";
    EXPECT_EQ(View().SubTitleText()->text(), "");
    EXPECT_TRUE(Nimbo::BackLogic::Instance().Handlers().empty());
}

TEST_F(DemoModeTest, TakingTheGlassesOffDuringTheDemoReturnsToWhereItCameFrom) {
    AddVideo("QuorvelDemoVideo_2D.mp4");
    Deliver(kTakenOff);
    StayOff(5);
    PutOn();
    ASSERT_TRUE(Shown(kDemoView));
    // A second report of being worn, with no time off before it, must not close the running demo.
    PutOn();
    EXPECT_TRUE(Shown(kDemoView)) << "worn again while it shows: entered anew";
    Deliver(kTakenOff);
    StayOff(5);
    EXPECT_FALSE(Shown(kDemoView));
    EXPECT_TRUE(Shown(24));
}

// The switch comes after 2 s and the 60 frames after it last 6 s, so a countdown that merely went
// on would have closed the screen. The message sent afterwards must not start a new one.
TEST_F(DemoModeTest, SwitchingDemoModeOffStopsTheCountdownAndLaterReportsAreIgnored) {
    OpenScreen();
    Deliver(kTakenOff);
    StayOff(2);
    DemoModeManager::Instance().SetIsDemoModeEnable(false);
    EXPECT_FALSE(DemoModeMessage::Counting());
    RunFrames(60, kDemoStep);
    EXPECT_TRUE(Shown(kScreenOnTop)) << "no screen closes after the switch";
    Deliver(kTakenOff);
    EXPECT_FALSE(DemoModeMessage::Counting());
}

// Covers a string, a number, null, a missing field, an array as data and no data at all. Each
// round begins with a running countdown, since only then can its stopping be seen, and Forget ends
// the one started by the last message.
TEST_F(DemoModeTest, AnEnableThatIsNoBooleanIsLoggedStopsTheCountdownAndTheNextMessageRuns) {
    const std::string line =
        "## Uni Error ## Cls:DemoModeMessage Func:Execute Info:\"enable\" is missing or not a boolean";
    for (const char* message :
         {R"({"type":"PSENSOR_ENABLE","data":{"enable":"false"}})", R"({"type":"PSENSOR_ENABLE","data":{"enable":0}})",
          R"({"type":"PSENSOR_ENABLE","data":{"enable":null}})", R"({"type":"PSENSOR_ENABLE","data":{}})",
          R"({"type":"PSENSOR_ENABLE","data":[false]})", R"({"type":"PSENSOR_ENABLE"})"}) {
        SCOPED_TRACE(message);
        Deliver(kTakenOff);
        ASSERT_TRUE(DemoModeMessage::Counting());
        LogCapture log;
        Deliver(message);
        EXPECT_TRUE(log.Contains(line));
        EXPECT_FALSE(DemoModeMessage::Counting()) << "the countdown has stopped and none starts";
        Deliver(kTakenOff);
        EXPECT_TRUE(DemoModeMessage::Counting()) << "the next message runs";
        DemoModeMessage::Forget();
    }
}

// SetUp left the switch on, so the preferences are emptied and read again first. The default of -1
// tells an absent key from a saved 0.
TEST_F(DemoModeTest, TheSwitchIsOffWhenAbsentAndOnlyAChangeIsWritten) {
    auto& manager = DemoModeManager::Instance();
    Engine::PlayerPrefs::DeleteAll();
    manager.ReadSwitch();
    EXPECT_FALSE(manager.IsDemoModeEnable());
    manager.SetIsDemoModeEnable(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DemoModeManager::DEMOMODE_KEY, -1), 1);
    // Removes the key without the manager noticing: its own value is still on, so setting it on
    // again is no change and must not bring the key back.
    Engine::PlayerPrefs::DeleteKey(DemoModeManager::DEMOMODE_KEY);
    manager.SetIsDemoModeEnable(true);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(DemoModeManager::DEMOMODE_KEY)) << "switching it on again writes nothing";
    manager.SetIsDemoModeEnable(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DemoModeManager::DEMOMODE_KEY, -1), 0);
    // Written past the manager as well; it takes effect only with the ReadSwitch that follows.
    Engine::PlayerPrefs::SetInt(DemoModeManager::DEMOMODE_KEY, 1);
    manager.ReadSwitch();
    EXPECT_TRUE(manager.IsDemoModeEnable());
}

TEST(DemoModeRootPath, AndroidCutsTheAppsOwnFolderAwayAndOtherPlatformsKeepThePath) {
    struct Case {
        Engine::RuntimePlatform platform;
        std::string dataPath;
        std::string root;
    };
    // On Android the path is cut where the Android folder begins, and a path without the app
    // folder stays whole. The Linux row contains an Android folder too, which shows that the
    // platform decides and not the text.
    const Case cases[] = {
        {Engine::RuntimePlatform::Android, "/storage/emulated/0/Android/data/com.quorvel.mobile.nimbo/files",
         "/storage/emulated/0"},
        {Engine::RuntimePlatform::Android, "/data/phone", "/data/phone"},
        {Engine::RuntimePlatform::LinuxPlayer, "/home/u/Android/files", "/home/u/Android/files"},
    };
    const std::string oldData = Engine::Application::persistentDataPath();
    for (const Case& c : cases) {
        Engine::Application::SetPlatform(c.platform);
        Engine::Application::SetPersistentDataPath(c.dataPath);
        Nimbo::DemoModePresenter presenter;
        EXPECT_EQ(presenter.RootPath(), c.root) << c.dataPath;
    }
    // This test has no fixture to clean up, so it puts platform and path back itself. The checks
    // above are EXPECTs, which let the function run on to this point even when one fails.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    Engine::Application::SetPersistentDataPath(oldData);
}

}  // namespace
}  // namespace NimboTest
