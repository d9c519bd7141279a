/*
 * Sends video requests to the guide video screen and follows them down to the simulated Android
 * plugin that plays the files. A request is a list of strings: the file, the play type ("0" once,
 * "1" loop, "2" once and then a loop from a given second), the loop start and the key of the
 * subtitle. The spoken track comes from the language table instead, which the tests rewrite where
 * they need another one. The tests watch the player, the subtitle text and the number of
 * FinishVideoStep events, which is what lets the tour go on.
 */
#include "settings/guidescreens/GuideVideoPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/GuideEventID.h"
#include "framework/tables/TDLanguage.h"
#include "platform/android/AndroidSide.h"
#include "platform/android/VideoPluginPlayer.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "settings/SettingsClasses.h"
#include "support/LogCapture.h"
#include "support/SampleVideos.h"
#include "support/ScreenTest.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::GuideEventID;
using VadevFramework::UIManager;

// The guide video screen over its shipped template, playing the test
// videos through the simulated Android side's video plugin: "clip" (2 s,
// one audio track) and "tracks" (1 s, two). 3000003 is counted.
class GuideVideoPresenterTest : public ScreenTest {
protected:
    void ProvideClasses() override { Nimbo::SettingsClasses::Provide(); }
    void SetUp() override {
        ScreenTest::SetUp();
        // The dispatcher is up before the Android side starts, and TearDown() clears it only after
        // that side has stopped. Keep the two in this order.
        Platform::MainThreadDispatcher::Instance();
        m_Side.Start();
        // Three header lines, then one row per key. Track numbers count from 0, so 1 is the second
        // track of "tracks".
        VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nGuideAudioTrackIndex\t1\n"
                                               "GuideVideoSubtitle\tGuide/GuideTour_en.srt\n");
        m_Events.Register(GuideEventID::FinishVideoStep,
                          VadevFramework::OnEvent::Bind<&GuideVideoPresenterTest::OnFinishVideo>(this));
        UIManager::Instance().Enter(11, VadevFramework::EnterOptions::PushStack);
        RunFrames(2);
        // A plain pointer into a view owned by UIManager, good until QuitAll destroys the view in
        // TearDown().
        m_View = dynamic_cast<Nimbo::GuideVideoView*>(UIManager::Instance().State().HeldView(11).get());
        // A fatal failure in SetUp() makes GoogleTest leave out the test body, so the tests can
        // use m_View and its player without asking again.
        ASSERT_TRUE(m_View && m_View->Player());
    }
    void TearDown() override {
        m_Events.UnRegisterAll();
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(1);
        m_Side.Stop();
        Platform::MainThreadDispatcher::Clear();
        // A table with headers and no rows, so that the texts of these tests do not reach the next
        // one.
        VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\n");
        ScreenTest::TearDown();
    }
    void OnFinishVideo(int, const Engine::ObjectArray&) { ++m_Finished; }

    // A test video as the screen names its files: relative to the streaming assets.
    static std::string Video(const std::string& name) {
        return std::filesystem::relative(SampleVideo(name + ".mp4"), Engine::Application::streamingAssetsPath())
            .string();
    }
    Nimbo::GuideVideoPlayer& Player() const { return *m_View->Player(); }
    // Looked up at each call and not kept, because there may be no plugin player yet; Play()
    // checks for null for that reason.
    Platform::VideoPluginPlayer* Plugin() const {
        return Platform::VideoPluginPlayerOf(Player().NativeObject().Instance());
    }
    // Asks for a video and runs frames until it plays (or gives up).
    void Play(const Engine::ObjectArray& param) {
        EventSystemManager::Instance().Send(GuideEventID::PlayVideo, param);
        // WaitIdle() lets the plugin finish its pending work before each frame, so the outcome
        // does not hang on how fast its threads run. A request that is refused uses up all 50
        // frames, which also gives a second report time to show.
        for (int frame = 0; frame < 50 && !Player().IsPlaying(); ++frame) {
            if (Plugin()) Plugin()->WaitIdle();
            RunFrames(1);
        }
    }
    std::string SubtitleShown() const { return m_View->SubTitleText()->text(); }

    Platform::AndroidSide m_Side;
    VadevFramework::EventRegisterHelper m_Events{EventSystemManager::Instance()};
    Nimbo::GuideVideoView* m_View = nullptr;
    int m_Finished = 0;
};

TEST_F(GuideVideoPresenterTest, AVideoPlayedOnceClosesAndReportsOnceWithTheLanguagesTrack) {
    Play({Video("tracks"), "0", "0", "GuideVideoSubtitle"});
    ASSERT_TRUE(Player().IsPlaying());
    EXPECT_FALSE(Player().IsMuted());
    EXPECT_FALSE(Player().Looping());
    EXPECT_EQ(Plugin()->AudioTrack(), 1) << "the track the language names";
    RunFrames(2);
    EXPECT_EQ(SubtitleShown(), "Welcome to Nimbo.");
    // The clip lasts 1 s, or 60 frames, so 72 frames are past its end.
    RunFrames(70);
    EXPECT_EQ(m_Finished, 1);
    EXPECT_TRUE(Player().MediaPath().empty()) << "closed";
    EXPECT_EQ(SubtitleShown(), "");
    // Two more seconds, in which a player that started again would report a second time.
    RunFrames(120);
    EXPECT_EQ(m_Finished, 1);
}

TEST_F(GuideVideoPresenterTest, OnceLoopGoesOnFromTheLoopStartMutedAndNeverReports) {
    Play({Video("clip"), "2", "1.5"});
    ASSERT_TRUE(Player().IsPlaying());
    // 130 frames are about 2.17 s, so the clip has ended once and stands near 1.67 s. The looped
    // part is only 0.5 s long, and 40 frames, about 0.67 s, pass its end again. A jump back to the
    // start would give a position below 1500.
    for (int frames : {130, 40}) {  // past the end (2 s), then past it again (0.5 s on from 1.5 s)
        RunFrames(frames);
        EXPECT_TRUE(Player().IsMuted()) << frames;
        EXPECT_TRUE(Player().IsPlaying()) << frames;
        EXPECT_GE(Player().PositionMs(), 1500) << frames;
    }
    EXPECT_EQ(m_Finished, 0);
}

TEST_F(GuideVideoPresenterTest, ALoopKeepsPlayingWithTheSubtitleOnlyWhenItsKeyIsTheFourthValue) {
    struct Case {
        Engine::ObjectArray param;
        std::string subtitle;
    };
    // In the second case the key stands in third place, where the loop start belongs. It is not
    // taken as a subtitle, and for play type 1 it is not refused as a bad number either.
    const Case cases[] = {
        {{Video("clip"), "1", "0", "GuideVideoSubtitle"}, "Welcome to Nimbo."},
        {{Video("clip"), "1", "GuideVideoSubtitle"}, ""},
    };
    for (const Case& c : cases) {
        // The second request is sent while the first loop is still playing, so a subtitle left
        // over from it would be noticed.
        Play(c.param);
        ASSERT_TRUE(Player().IsPlaying());
        EXPECT_TRUE(Player().Looping());
        RunFrames(2);
        EXPECT_EQ(SubtitleShown(), c.subtitle) << c.param.size();
        // Five seconds, two and a half times the length of the clip.
        RunFrames(300);
        EXPECT_TRUE(Player().IsPlaying()) << "a loop never ends";
        EXPECT_EQ(m_Finished, 0);
    }
}

TEST_F(GuideVideoPresenterTest, AVideoWithOneTrackIgnoresTheLanguagesTrack) {
    // Track 7 would be refused for a video with two tracks. With a single track there is nothing
    // to choose, so the number is not checked, track 0 plays and no error is logged.
    VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nGuideAudioTrackIndex\t7\n");
    LogCapture log;
    Play({Video("clip"), "0"});
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_EQ(Plugin()->AudioTrack(), 0);
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

TEST_F(GuideVideoPresenterTest, StopVideoClosesWithoutReporting) {
    Play({Video("clip"), "0"});
    ASSERT_TRUE(Player().IsPlaying());
    EventSystemManager::Instance().Send(GuideEventID::StopVideo);
    // Checked without running a frame: the video closes while the event is being sent.
    EXPECT_TRUE(Player().MediaPath().empty());
    // Longer than the 2 s clip, so a video that was still running would have reached its end and
    // reported.
    RunFrames(200);
    EXPECT_EQ(m_Finished, 0);
}

TEST_F(GuideVideoPresenterTest, ARequestItCannotPlayIsLoggedAndTheStepGoesOn) {
    struct Case {
        Engine::ObjectArray param;
        std::string track;  // "GuideAudioTrackIndex"
        std::string logged;
    };
    // Each row gets one step further than those before it: the file, the play type, the loop start
    // and then the track. A missing value is treated like an empty one and appears as "" in the
    // message. Tracks 0 and 1 exist, so "2" is the first number past the end.
    const Case cases[] = {
        {{}, "1", "no video file"},
        {{Video("clip")}, "1", "the play type \"\" is none"},
        {{Video("clip"), "Once"}, "1", "the play type \"Once\" is none"},
        {{Video("clip"), "3"}, "1", "the play type \"3\" is none"},
        {{Video("clip"), "2"}, "1", "the loop start \"\" is no number of seconds"},
        {{Video("clip"), "2", "soon", "GuideVideoSubtitle"}, "1", "the loop start \"soon\" is no number of seconds"},
        {{Video("tracks"), "0"}, "2", "the spoken track \"2\" is none of the video's 2"},
        {{Video("tracks"), "0"}, "English", "the spoken track \"English\" is none of the video's 2"},
    };
    for (const Case& c : cases) {
        VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nGuideAudioTrackIndex\t" + c.track +
                                               "\n");
        m_Finished = 0;
        LogCapture log;
        Play(c.param);
        // A refused video must still report, exactly once, or the step would wait for a video that
        // does not come.
        EXPECT_EQ(m_Finished, 1) << c.logged;
        EXPECT_TRUE(log.Contains("GuideVideoPresenter: " + c.logged + "; the video step goes on")) << c.logged;
        EXPECT_FALSE(Player().IsPlaying()) << c.logged;
        EXPECT_TRUE(Player().MediaPath().empty()) << c.logged;
    }
}

TEST_F(GuideVideoPresenterTest, AHiddenScreenIgnoresRequests) {
    UIManager::Instance().Quit(11);
    RunFrames(2);
    // The same request plays on a shown screen. Here it is dropped without a report, unlike a
    // request the shown screen refuses. The player can still be read because the quit kept the
    // view.
    EventSystemManager::Instance().Send(GuideEventID::PlayVideo, {Video("clip"), "0"});
    RunFrames(5);
    EXPECT_TRUE(Player().MediaPath().empty());
    EXPECT_EQ(m_Finished, 0);
}

}  // namespace
}  // namespace NimboTest
