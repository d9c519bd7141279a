/*
 * Drives the video player's presenter through button handlers, voice actions, timers and events,
 * and checks what reaches the view, the model, the simulated video plugin and the usage recorder.
 * The fixture builds a folder list and a screen below the player; a test then puts an index in the
 * model, enters the player and runs frames until the video is prepared. Many checks compare
 * journaled calls, so tests clear the journal right before the step they examine. Managers and
 * models are shared singletons, which is why setup and teardown reset them and why a second
 * opening inside a test sees what the first one saved.
 */
#include "media/video/VideoPlayerPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "media/MediaTest.h"
#include "media/files/IFileManagerModel.h"
#include "media/settings/IVideoPlayerModel.h"
#include "media/video/VideoPlayerView.h"
#include "platform/analytics/UsageAnalyticsSdk.h"
#include "platform/analytics/UsageAnalyticsSdkRecorder.h"
#include "platform/android/VideoPluginPlayer.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/ICommand.h"
#include "shell/navigation/BackLogic.h"
#include "shell/registry/CommandRegister.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/sdk/SDKConfig.h"
#include "shell/util/IRefreshModel.h"
#include "support/SampleVideos.h"
#include "ui/files/FileLogic.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace NimboTest {
namespace {

using Nimbo::MovieScreenType;
using Nimbo::VideoPlayerPresenter;
using Nimbo::VideoPlayerView;
using VadevFramework::EventSystemManager;
using VadevFramework::ThreeDofManager;
using VadevFramework::UIManager;
using VadevFramework::ViewEventID;
using Record = Platform::UsageAnalyticsSdkRecorder::Record;

constexpr int kPlayer = 10;
constexpr int kBelow = 5;  // the screen the player returns to

// The player screen over its template and the simulated phone's video
// plugin, on a folder listing of the storage root's "Movies": the sample
// clip (2 s, one audio track) as "a.mp4", a picture, the clip again as
// "c.mp4", the two-track sample as "d.mp4" and a sub-folder, in this order,
// entered from another screen.
class VideoPlayerPresenterTest : public MediaTest {
protected:
    // The config and the recording SDK are put in place before the analytics manager's Init, and
    // the video files exist before their paths are classified. Three-DoF is forced off, so a test
    // that leaves it on does not affect the next.
    void SetUp() override {
        MediaTest::SetUp();
        auto config = std::make_shared<VadevFramework::SDKAdapter::SDKConfig>();
        config->dataAnalysis.usageAnalyticsConfig.androidAppKey = "nimbo-test-key";
        Engine::Resources::Add("SDKConfig", config);
        Platform::UsageAnalyticsSdk::Install(m_Analytics);
        VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().Init();
        ThreeDofManager& threeDof = ThreeDofManager::Instance();
        threeDof.ReadPreferences();
        threeDof.SetIsThreeDofEnable(false);
        m_Events.Register(VadevFramework::PointerRayEventID::OnShowRay,
                          VadevFramework::OnEvent::Bind<&VideoPlayerPresenterTest::OnShowRay>(this));
        std::filesystem::create_directories(m_Data.path() / "Movies" / "folder");
        std::filesystem::copy_file(SampleVideo("clip.mp4"), m_Data.path() / "Movies" / "a.mp4");
        m_Data.Write("Movies/b.png", "not a picture");
        std::filesystem::copy_file(SampleVideo("clip.mp4"), m_Data.path() / "Movies" / "c.mp4");
        std::filesystem::copy_file(SampleVideo("tracks.mp4"), m_Data.path() / "Movies" / "d.mp4");
        std::vector<Nimbo::FileDataRef> list;
        // The position in this list is the index handed to Open: 0 is a.mp4, 2 is c.mp4, 3 is
        // d.mp4. Inserting a name shifts the indices the tests rely on.
        for (const char* name : {"a.mp4", "b.png", "c.mp4", "d.mp4", "folder"}) {
            const std::string path = m_Data.File(std::string("Movies/") + name);
            list.push_back(std::make_shared<VadevFramework::FileData>(
                path, VadevFramework::FileLogic::ClassifyAtPath(path), nullptr));
        }
        Files().SetFileDataList(std::move(list));
        // Pushed first so that popping the player has a screen to return to.
        UIManager::Instance().Enter(kBelow, VadevFramework::EnterOptions::PushStack);
        Nimbo::BackLogic::Instance().Clear();
        Nimbo::BackLogic::Instance().Initialize();
    }
    void TearDown() override {
        Nimbo::BackLogic::Instance().Release();
        Nimbo::BackLogic::Instance().Clear();
        MediaTest::TearDown();
    }

    static Nimbo::IFileManagerModel& Files() { return *VadevFramework::Container::Resolve<Nimbo::IFileManagerModel>(); }
    static Nimbo::IVideoPlayerModel& Model() { return *VadevFramework::Container::Resolve<Nimbo::IVideoPlayerModel>(); }
    // Needs the player to have been entered once. The view stays held after the player is left, so
    // tests may still read it then.
    static VideoPlayerView& View() {
        return dynamic_cast<VideoPlayerView&>(*UIManager::Instance().State().HeldView(kPlayer));
    }
    static VideoPlayerPresenter& Presenter() { return dynamic_cast<VideoPlayerPresenter&>(*View().Presenter()); }
    static Quorvel::IJKPlayerOrrin::IJKMediaPlayer& Player() { return *View().Player(); }
    // A screen with no recorded state counts as not shown.
    static bool Shown() {
        auto state = UIManager::Instance().State().StateOf(kPlayer);
        return state && state->active;
    }
    static bool MenuShown() { return VadevFramework::CanvasGroupExtends::IsActive(View().MenuGroup()); }

    // Enters the player on the video at `index`, as a list does, and runs
    // frames until the plugin has prepared it.
    void Open(int index) {
        // Enter carries just the screen's id, so the choice of video has to be in the model
        // beforehand.
        Model().SetIndex(index);
        UIManager::Instance().Enter(kPlayer, VadevFramework::EnterOptions::PushStack);
        WaitPrepared();
    }
    void WaitPrepared() {
        // Ends early when the screen has popped itself, as it does for a missing file, and gives
        // up after 20 frames without failing; the checks that follow must notice an unprepared
        // player.
        for (int i = 0; i < 20 && Shown() && !Player().IsPrepared(); ++i) Frame();
    }
    void Frame() {
        // Waiting for the plugin before the frame keeps the result from depending on thread
        // timing. Without a native object there is nothing to wait for.
        if (!Player().NativeObject().IsNull())
            Platform::VideoPluginPlayerOf(Player().NativeObject().Instance())->WaitIdle();
        RunFrames(1);
    }
    // Leaves the player as the back key does.
    static void Leave() { UIManager::Instance().Pop(); }
    // The arguments of each call of `method` since the last TakeCalls.
    std::vector<std::string> Calls(const std::string& method) const { return JavaCalls(method); }
    // Empties the three records together, so Usage and m_Rays also count from the last call of
    // this.
    void TakeCalls() {
        m_Side.ClearJournal();
        m_Analytics->Clear();
        m_Rays.clear();
    }
    std::vector<Record> Usage() const { return m_Analytics->Records(); }
    // Records are compared whole, so the empty last part is asserted as well.
    static Record VoiceUsage(const char* label) { return {"event", {"Nimbo_Voice", label}, {}}; }

    void OnShowRay(int, const Engine::ObjectArray& param) {
        // Keeps the argument as text, so a false arrives as "False"; "?" marks an event sent
        // without one.
        m_Rays.push_back(param.empty() ? "?" : param[0].ToString());
    }

    std::shared_ptr<Platform::UsageAnalyticsSdkRecorder> m_Analytics =
        std::make_shared<Platform::UsageAnalyticsSdkRecorder>();
    std::vector<std::string> m_Rays;
};

TEST_F(VideoPlayerPresenterTest, OpeningLoadsPlaysAndShowsTheBarWithTitleAndTime) {
    Open(0);
    EXPECT_EQ(Calls("loadVideo").size(), 1u);
    EXPECT_NE(Calls("loadVideo")[0].find("a.mp4"), std::string::npos);
    EXPECT_EQ(Calls("play").size(), 1u);
    // Opening seeks to the saved progress even when that is still 0. The argument is a fraction of
    // the duration and not seconds.
    EXPECT_EQ(Calls("seekTo"), (std::vector<std::string>{"[0.0]"}));
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(View().MovieTilte()->text(), "a");
    EXPECT_EQ(View().TimeProgressText()->text(), "0:00/0:02");
    EXPECT_TRUE(View().IsSurfaceOn(MovieScreenType::TypeSurface));
    EXPECT_FALSE(View().IsSurfaceOn(MovieScreenType::Type360));
    // -1 stands for no running timer, so both the slider and the menu timer must have started.
    EXPECT_NE(Presenter().SliderTimerId(), -1);
    EXPECT_NE(Presenter().MenuTimerId(), -1);
}

TEST_F(VideoPlayerPresenterTest, NeighboursAreTheNearestMoviesAndTheWordsFollowTheButtons) {
    Open(0);
    EXPECT_EQ(Presenter().BeforeMoviePath(), "");
    EXPECT_FALSE(View().BeforeBtn()->interactable());
    EXPECT_EQ(Presenter().NextMoviePath(), m_Data.File("Movies/c.mp4"));  // the picture is skipped
    TakeCalls();
    // Without a previous movie the voice action does nothing at all: the current video is not
    // stopped and no usage is recorded.
    Presenter().PrevAction();
    EXPECT_TRUE(Calls("stop").empty());
    EXPECT_TRUE(Usage().empty());

    // Set silently, so no seek follows; the value is merely there to be saved when the player
    // steps on.
    View().TimeSlider()->SetValueWithoutNotify(0.25f);
    Presenter().NextAction();
    WaitPrepared();
    EXPECT_EQ(Model().Index(), 2);
    EXPECT_EQ(Calls("stop").size(), 1u);
    EXPECT_NE(Calls("loadVideo").at(0).find("c.mp4"), std::string::npos);
    EXPECT_EQ(Usage(), (std::vector<Record>{VoiceUsage("Next_Series")}));
    EXPECT_EQ(Presenter().BeforeMoviePath(), m_Data.File("Movies/a.mp4"));
    EXPECT_EQ(Presenter().NextMoviePath(), m_Data.File("Movies/d.mp4"));

    Presenter().OnNextBtnClick();  // to d.mp4, the last movie: the folder after it is no movie
    WaitPrepared();
    EXPECT_EQ(Presenter().NextMoviePath(), "");
    EXPECT_FALSE(View().NextBtn()->interactable());
    // Two clicks with no frame between them go from index 3 to 2 and on to 0, so stepping must not
    // depend on c.mp4 being prepared.
    Presenter().OnBeforeBtnClick();
    Presenter().OnBeforeBtnClick();
    WaitPrepared();
    EXPECT_EQ(Model().Index(), 0);
    EXPECT_FLOAT_EQ(Model().Progress(), 0.25f);  // saved when it stepped away from a.mp4
}

TEST_F(VideoPlayerPresenterTest, PlayPauseTogglesAndAtTheEndRestartsFromTheStart) {
    Open(0);
    TakeCalls();
    Presenter().OnPlayPauseBtnClick();
    EXPECT_TRUE(Presenter().IsPause());
    EXPECT_EQ(Calls("pause").size(), 1u);
    Presenter().PauseAction();  // already paused: nothing
    // Covers the button click as well: neither it nor the redundant voice pause is recorded, while
    // the voice play below is.
    EXPECT_TRUE(Usage().empty());
    Presenter().PlayAction();
    EXPECT_FALSE(Presenter().IsPause());
    EXPECT_EQ(Usage(), (std::vector<Record>{VoiceUsage("Video_Play")}));

    Presenter().OnPlayPauseBtnClick();  // paused
    TakeCalls();
    // 1 is the end of the video. It is set without notifying, so the one seek found afterwards
    // comes from the button.
    View().TimeSlider()->SetValueWithoutNotify(1);
    Presenter().OnPlayPauseBtnClick();
    EXPECT_EQ(Calls("seekTo"), (std::vector<std::string>{"[0.0]"}));
    EXPECT_EQ(Calls("play").size(), 1u);
    EXPECT_FALSE(Presenter().IsPause());
}

TEST_F(VideoPlayerPresenterTest, ADragEndingAtTheEndRestartsWhilePlayingAndStaysAtTheEndWhilePaused) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        Open(0);
        if (paused) Presenter().OnPlayPauseBtnClick();
        Presenter().OnBeginDragSlider();
        // The timer that moves the slider is stopped during a drag, since it would pull the handle
        // away from the finger.
        EXPECT_EQ(Presenter().SliderTimerId(), -1);
        EXPECT_FLOAT_EQ(View().ProgressTouchSlider()->m_Speed, 0.007f);  // a 2 s clip
        TakeCalls();
        View().TimeSlider()->SetValue(1);  // not listened to while dragging: no seek
        EXPECT_TRUE(Calls("seekTo").empty());
        Presenter().OnDragSlider();
        // The text follows the handle during the drag although no seek was sent: 1 times 2 s reads
        // 0:02.
        EXPECT_EQ(View().TimeProgressText()->text(), "0:02/0:02");
        Presenter().OnEndDragSlider();
        // Playing on from the end would finish at once, so the running video goes back to 0, while
        // a paused one keeps the chosen position 1.
        EXPECT_EQ(Calls("seekTo"), (std::vector<std::string>{paused ? "[1.0]" : "[0.0]"}));
        // The pause made before the drag was cleared by TakeCalls, so this one is sent again by
        // the end of the drag.
        EXPECT_EQ(Calls("pause").size(), paused ? 1u : 0u);
        EXPECT_EQ(Presenter().IsPause(), paused);
        EXPECT_NE(Presenter().SliderTimerId(), -1);
        TakeCalls();
        View().TimeSlider()->SetValue(0.5f);  // listened to again
        EXPECT_EQ(Calls("seekTo"), (std::vector<std::string>{"[0.5]"}));
        // Hiding saves the slider's 0.5, so the second round opens at that position; its opening
        // seek is dropped by TakeCalls before the drag ends.
        Leave();
    }
}

TEST_F(VideoPlayerPresenterTest, VoiceSeeksJumpTwentySecondsAndWaitForTheDuration) {
    Open(0);
    TakeCalls();
    Presenter().FastForwardAction();  // 0 + 20 s is past the 2 s clip
    Presenter().RewindAction();
    // Targets are clamped to the video: 20 s in a 2 s clip becomes 1.0, and going back 20 s from
    // there becomes 0.0.
    EXPECT_EQ(Calls("seekTo"), (std::vector<std::string>{"[1.0]", "[0.0]"}));
    EXPECT_EQ(Usage(), (std::vector<Record>{VoiceUsage("FastForward"), VoiceUsage("Rewind")}));

    // With a duration of 0 no fraction can be worked out, so both actions must leave the player
    // alone and record nothing.
    Player().Stop();  // no video: the duration reads 0
    TakeCalls();
    Presenter().FastForwardAction();
    Presenter().RewindAction();
    EXPECT_TRUE(Calls("seekTo").empty());
    EXPECT_TRUE(Usage().empty());
}

TEST_F(VideoPlayerPresenterTest, SavedProgressIsRestoredAndAnEndRestartsAtZero) {
    struct Case {
        // What the slider holds when the player is hidden; after is the model's progress once the
        // video is open again.
        float saved;
        const char* seek;
        float after;
    };
    // 0.5 is resumed as it is. The end, and a value past it such as 1.5, start over, and the model
    // is set back to 0 with it.
    for (const Case c : {Case{0.5f, "[0.5]", 0.5f}, Case{1.0f, "[0.0]", 0.0f}, Case{1.5f, "[0.0]", 0.0f}}) {
        SCOPED_TRACE(c.saved);
        Open(0);
        View().TimeSlider()->SetValueWithoutNotify(c.saved);
        Leave();  // hiding saves the slider's value
        EXPECT_FALSE(Shown());
        // Drops the first opening's seek so that just the reopening is judged.
        TakeCalls();
        Open(0);
        EXPECT_EQ(Calls("seekTo"), (std::vector<std::string>{c.seek}));
        EXPECT_FLOAT_EQ(Model().Progress(), c.after);
        Leave();
    }
}

TEST_F(VideoPlayerPresenterTest, TheBarHidesOnItsTimersUnlessThePointerIsOnAControl) {
    Open(0);
    TakeCalls();
    // After opening the bar stays for 5 s: still there at 4.9 s, gone at 5.1 s. Hiding it sends
    // the ray event once with false.
    RunSeconds(4.9f);
    EXPECT_TRUE(MenuShown());
    RunSeconds(0.2f);
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(m_Rays, (std::vector<std::string>{"False"}));

    Presenter().OnTouchStart();
    EXPECT_TRUE(MenuShown());
    Presenter().OnTouchUp();
    // After a touch the delay is 3 s, not 5: shown at 2.9 s, hidden at 3.1 s.
    RunSeconds(2.9f);
    EXPECT_TRUE(MenuShown());
    RunSeconds(0.2f);
    EXPECT_FALSE(MenuShown());

    Presenter().OnTouchStart();
    // The pointer enters a control before the finger lifts, so lifting starts no timer and the bar
    // outlasts the usual 3 s.
    Presenter().OnPointerEnterEvent({}, nullptr);
    Presenter().OnTouchUp();
    EXPECT_EQ(Presenter().MenuTimerId(), -1);
    RunSeconds(4);
    EXPECT_TRUE(MenuShown());
    Presenter().OnPointerExitEvent(nullptr);
    // The hide delay runs again once the pointer has left and the swipe event has reported false;
    // the test does not separate the two.
    EventSystemManager::Instance().Send(ViewEventID::OnSliderSwipe, {false});
    RunSeconds(3.1f);
    EXPECT_FALSE(MenuShown());

    // A simple tap shows the hidden bar (through touch start) and a second one hides it.
    Presenter().OnTouchStart();
    Presenter().OnSimpleTap();
    EXPECT_TRUE(MenuShown());
    Presenter().OnTouchStart();
    Presenter().OnSimpleTap();
    EXPECT_FALSE(MenuShown());
}

TEST_F(VideoPlayerPresenterTest, BackAndHomeClearTheFileManagersFlags) {
    auto refresh = VadevFramework::Container::Resolve<Nimbo::IRefreshModel>(17);
    refresh->SetRefreshFlag(true);
    refresh->SetKeepLoadFlag(true);
    Open(0);
    // Home clears just the keep-load flag and leaves the player open. Back clears the refresh flag
    // too and closes the player, hence the two flags are checked after different keys.
    EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown);
    EXPECT_FALSE(refresh->KeepLoadFlag());
    EXPECT_TRUE(refresh->RefreshFlag());
    EXPECT_TRUE(Shown());
    Nimbo::BackLogic::Instance().OnBackBtnDown(0, {});
    EXPECT_FALSE(refresh->RefreshFlag());
    EXPECT_FALSE(Shown());
}

TEST_F(VideoPlayerPresenterTest, SpheresTurnThreeDofOnOnlyWhileTheyShowWhenItWasOff) {
    struct Case {
        bool atEntry;
        MovieScreenType shape;
        // Expected three-DoF state while the sphere shows, after returning to the flat screen, and
        // after leaving from the sphere.
        bool onSphere, afterFlat, afterLeaving;
    };
    const Case cases[] = {
        {false, MovieScreenType::Type360, true, false, false},
        {false, MovieScreenType::Type180, true, false, false},
        {true, MovieScreenType::Type360, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.atEntry ? "on" : "off") + " at entry, shape " + Engine::EnumToString(c.shape));
        ThreeDofManager& threeDof = ThreeDofManager::Instance();
        // Set before opening because the state at entry is what the player must bring back: off at
        // entry ends off, on at entry stays on throughout.
        threeDof.SetIsThreeDofEnable(c.atEntry);
        Open(0);
        Presenter().ChangeScreenType(c.shape);
        EXPECT_EQ(threeDof.IsThreeDofEnable(), c.onSphere);
        EXPECT_TRUE(View().IsSurfaceOn(c.shape));
        EXPECT_FALSE(View().IsSurfaceOn(MovieScreenType::TypeSurface));
        EXPECT_EQ(Model().EScreenType(), c.shape);
        Presenter().ChangeScreenType(MovieScreenType::TypeSurface);
        EXPECT_EQ(threeDof.IsThreeDofEnable(), c.afterFlat);
        // Goes back to the sphere so that leaving itself has to restore three-DoF, not the switch
        // to flat. The shape is saved per video, so the next round opens on it.
        Presenter().ChangeScreenType(c.shape);
        Leave();
        EXPECT_EQ(threeDof.IsThreeDofEnable(), c.afterLeaving);
        EXPECT_FALSE(View().IsSurfaceOn(c.shape));  // the view's hide switches the spheres off
    }
}

TEST_F(VideoPlayerPresenterTest, LayoutReachesEveryMaterialAndBothAreSavedPerVideo) {
    Open(0);
    Presenter().Change3DType(Nimbo::Movie3DType::LR3D);
    Presenter().ChangeScreenType(MovieScreenType::Type180);
    // The layout was chosen on the flat surface, yet the two hidden ones must carry it too, or a
    // later change of shape would show the wrong layout.
    for (MovieScreenType surface : {MovieScreenType::TypeSurface, MovieScreenType::Type180, MovieScreenType::Type360})
        EXPECT_FLOAT_EQ(View().SurfaceMaterial(surface)->GetFloat("_Type"), 2) << Engine::EnumToString(surface);
    EXPECT_FLOAT_EQ(View().SurfaceMaterial(MovieScreenType::Type180)->GetFloat("_Ver"), 1);
    Leave();
    Open(2);  // another video opens with its own (default) layout
    EXPECT_EQ(Model().E3DType(), Nimbo::Movie3DType::Normal2D);
    EXPECT_TRUE(View().IsSurfaceOn(MovieScreenType::TypeSurface));
    Leave();
    // Coming back to the first video proves that opening the other one did not overwrite its saved
    // layout and shape.
    Open(0);
    EXPECT_EQ(Model().E3DType(), Nimbo::Movie3DType::LR3D);
    EXPECT_TRUE(View().IsSurfaceOn(MovieScreenType::Type180));
}

TEST_F(VideoPlayerPresenterTest, SizesSelectOriOrSixteenNineAndSpeedsMatchExactly) {
    Open(0);
    EXPECT_FLOAT_EQ(Presenter().ScreenCase(), 1);  // the view's creation chose "Ori"
    EXPECT_TRUE(View().SizeNode(true)->IsSelect());
    // The height stays 1080 and the width follows the ratio: 1080 times 4/3 is 1440, and 16/9
    // below gives 1920.
    EXPECT_EQ(View().ScreenSurfaceRect()->sizeDelta(), glm::vec2(1440, 1080));  // the 64 x 48 clip is 4:3
    Presenter().OnChangeScreenSize(16.0f / 9.0f);
    EXPECT_TRUE(View().SizeNode(false)->IsSelect());
    EXPECT_FALSE(View().SizeNode(true)->IsSelect());
    EXPECT_EQ(View().ScreenSurfaceRect()->sizeDelta(), glm::vec2(1920, 1080));

    struct Case {
        float speed;
        int node;  // -1: none selected
    };
    // The nodes stand for 0.5, 1, 1.25, 1.5 and 2. A speed in between, such as 1.4, selects none
    // of them but is still sent to the player.
    for (const Case c : {Case{1.5f, 3}, Case{0.5f, 0}, Case{2, 4}, Case{1.4f, -1}, Case{1.25f, 2}}) {
        TakeCalls();
        Presenter().OnChangeSpeed(c.speed);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(View().SpeedNode(i)->IsSelect(), i == c.node) << c.speed << " " << i;
        EXPECT_EQ(Calls("setSpeed").size(), 1u);
    }
    // Leaves a speed other than 1 behind, so the reset on the next video can be seen.
    Presenter().OnChangeSpeed(1.5f);
    Presenter().OnNextBtnClick();
    WaitPrepared();
    EXPECT_FLOAT_EQ(Presenter().MultiSpeed(), 1);  // every video starts at normal speed
    EXPECT_TRUE(View().SpeedNode(1)->IsSelect());
    EXPECT_TRUE(View().SizeNode(false)->IsSelect());  // the size choice stays
}

TEST_F(VideoPlayerPresenterTest, AudioTracksApplyTheSavedIndexAndIgnoreOneBeyondTheTracks) {
    Model().SetIndex(3);
    Model().SetPath(m_Data.File("Movies/d.mp4"));
    Open(3);  // two tracks
    const auto& rows = View().AudioTrackRows();
    ASSERT_EQ(rows.size(), 2u);
    // Labels count from 1 while indices count from 0, so row 1 reads Track2.
    EXPECT_EQ(rows[1]->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>()->text(), "Track2");
    EXPECT_TRUE(rows[0]->IsChosen());
    TakeCalls();
    // Fires the row's own tap event, so the path from the row to the player and the model is
    // covered.
    rows[1]->gameObject()->GetComponent<VadevFramework::UIOnHoverTap>()->m_TapEvent();
    EXPECT_EQ(Calls("setAudioTrack"), (std::vector<std::string>{"[1]"}));
    EXPECT_EQ(Model().AudioTrackIndex(), 1);
    EXPECT_FALSE(rows[0]->IsChosen());
    EXPECT_TRUE(rows[1]->IsChosen());
    Leave();

    Open(0);  // one track; a saved index 1 is kept but not applied
    // Stored while the one-track video is open, so reopening it meets a saved index that no track
    // has.
    Model().SetAudioTrackIndex(1);
    Leave();
    TakeCalls();
    Open(0);
    EXPECT_TRUE(Calls("setAudioTrack").empty());
    EXPECT_EQ(Model().AudioTrackIndex(), 1);
    EXPECT_EQ(Player().CurrentAudioTrackIndex(), 0);
    ASSERT_EQ(View().AudioTrackRows().size(), 1u);
    // The player runs track 0, but the rows follow the saved index 1, so none is marked.
    EXPECT_FALSE(View().AudioTrackRows()[0]->IsChosen());
}

TEST_F(VideoPlayerPresenterTest, SubtitleOffsetAndChoice) {
    // Both files must exist before opening, as the subtitle list is checked straight after it.
    m_Data.Write("Movies/a.srt", "1\n00:00:00,000 --> 00:00:01,000\nhello\n\n");
    m_Data.Write("Movies/a.ass", "[Events]\n");
    Open(0);
    const std::vector<std::string> files = Model().SubTitleArr();
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(View().SubTitleRows().size(), 2u);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(View().SubTitleRows()[i]->Path(), files[i]);
    EXPECT_TRUE(View().SubTitleRows()[0]->IsChosen());  // redrawn by the refresh the load sends
    EXPECT_FALSE(View().SubTitleRows()[1]->IsChosen());
    EXPECT_EQ(Model().SelectedSubTitle(), files[0]);  // a video seen first takes its first subtitle file
    EXPECT_EQ(Player().SubtitlePath(), files[0]);
    EXPECT_EQ(View().STTimeText()->text(), "0s");

    // The steps add up. The text gains a decimal once the offset has been changed, so returning to
    // zero reads "0.0s" and not the initial "0s", and zero has no plus sign.
    for (auto [step, text] :
         {std::pair{0.5f, "+0.5s"}, {0.5f, "+1.0s"}, {-0.5f, "+0.5s"}, {-0.5f, "0.0s"}, {-0.5f, "-0.5s"}}) {
        Presenter().ChangeSTTimeOffset(step);
        EXPECT_EQ(View().STTimeText()->text(), text);
    }

    Frame();
    // The text occurs in a.srt alone, so this also shows that files[0] is that file.
    EXPECT_EQ(View().SubTitleText()->text(), "hello");  // the cue at 0 s, shown by the subtitle line

    Player().EnableSubtitle(files[1]);  // so that a reload would show in the player's path
    EventSystemManager::Instance().Send(ViewEventID::OnSelectSubTitle, {0});  // the chosen one: nothing
    EXPECT_EQ(Player().SubtitlePath(), files[1]);
    EXPECT_EQ(View().STTimeText()->text(), "-0.5s");
    // Choosing another file resets the offset to "0s" and swaps the marks: sprite 0 for the chosen
    // row, 1 for the other.
    View().SubTitleRows()[1]->gameObject()->GetComponent<VadevFramework::UIOnHoverTap>()->m_TapEvent();
    EXPECT_EQ(Model().SelectedSubTitle(), files[1]);
    EXPECT_EQ(View().STTimeText()->text(), "0s");
    EXPECT_FALSE(View().SubTitleRows()[0]->IsChosen());
    EXPECT_EQ(View().SubTitleRows()[0]->ShownSprite(), 1);
    EXPECT_TRUE(View().SubTitleRows()[1]->IsChosen());
    EXPECT_EQ(View().SubTitleRows()[1]->ShownSprite(), 0);
}

TEST_F(VideoPlayerPresenterTest, WithoutPermissionAndWithoutSubtitlesTheTabToastsAndAsks) {
    Open(0);  // no subtitle files beside a.mp4
    TakeCalls();
    Presenter().ActiveSubTitleSubView();
    // One call must both warn the user and ask for access; the request is expected exactly once.
    EXPECT_EQ(IconToast(), "warning:PermissionToast");
    EXPECT_EQ(Calls("requestPermission"), (std::vector<std::string>{R"(["ALL_FILES"])"}));
}

TEST_F(VideoPlayerPresenterTest, AVideoThatIsGoneToastsStopsAndPopsAndLeavesNothingSubscribed) {
    Open(0);
    Leave();
    // The file disappears after the folder was listed, so the list still offers c.mp4 at index 2.
    std::filesystem::remove(m_Data.path() / "Movies" / "c.mp4");
    // Forgets the words from the first opening, so anything found later was subscribed by the
    // failed one.
    m_Voice->words.clear();
    TakeCalls();
    Open(2);
    // The toast says that the video could not be parsed. Nothing was loaded, yet stop is still
    // expected.
    EXPECT_EQ(TextToast(), "视频解析失败！");
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Calls("loadVideo").empty());
    EXPECT_FALSE(Calls("stop").empty());
    EXPECT_TRUE(m_Voice->words.empty());  // nothing subscribed for a screen that is gone
    // A back press now must not reach the closed player, or it would pop the screen below as well.
    Nimbo::BackLogic::Instance().OnBackBtnDown(0, {});
    EXPECT_TRUE(UIManager::Instance().State().StateOf(kBelow)->active);

    Open(0);  // the next video opens as usual
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Calls("loadVideo").size(), 1u);
    EXPECT_EQ(m_Voice->words.size(), 6u);
}

TEST_F(VideoPlayerPresenterTest, TheCinemaCommandOpensTheRecommendPageNotThePlayer) {
    // Registration has to come first, since the command is resolved from the container by its id.
    Nimbo::CommandRegister::RegistAll();
    Open(0);
    auto command = VadevFramework::Container::Resolve<Nimbo::ICommand>(static_cast<int>(Nimbo::CommandID::Cinema));
    ASSERT_TRUE(command);
    command->Execute();
    EXPECT_FALSE(Shown());
    // Neither the player nor the screen it came from may be active: the command replaces them and
    // does not simply go back.
    EXPECT_FALSE(UIManager::Instance().State().StateOf(kBelow)->active);
    const auto& stack = UIManager::Instance().State().ViewStack();
    // Guards the index below, which would be -1 on an empty stack.
    ASSERT_GT(stack.Count(), 0);
    EXPECT_EQ(stack[stack.Count() - 1], VadevFramework::IntGroup(std::vector<int>{1}));
}

}  // namespace
}  // namespace NimboTest
