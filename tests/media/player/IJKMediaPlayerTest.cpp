/*
 * Runs the video player component against an Android side that journals the Java calls, with a
 * plugin player that decodes small sample videos behind it. The path is the same in most tests:
 * Init makes the Java object and the texture, LoadVideo starts a sample, the plugin is left to go
 * idle, and a frame then delivers its callbacks and lets the player poll. Checks read the player's
 * state, the listeners' notes, or the journal, which is cleared to mark where the span under test
 * begins. Waiting before a frame is what makes the results repeatable, as decoding does not keep
 * step with the frames.
 */
#include "media/player/IJKMediaPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/RawImage.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/NativeTextures.h"
#include "engine/rendering/Renderer.h"
#include "media/player/IJKMediaPlayPauseResume.h"
#include "media/player/PlayerRender.h"
#include "platform/android/AndroidSide.h"
#include "platform/android/VideoPluginPlayer.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SampleVideos.h"
#include "support/TempFolder.h"

namespace NimboTest {
namespace {

using Quorvel::IJKPlayerOrrin::IJKMediaPlayer;

// A SubRip text of cues of `cueMs` each, back to back from 0, one cue per text.
std::string BackToBackCues(const std::vector<std::string>& texts, int cueMs) {
    // Writes the SubRip form of a time, such as 1200 as 00:00:01,200. The minutes are fixed at 00,
    // so times must stay below one minute.
    auto time = [](int ms) {
        char text[32];
        std::snprintf(text, sizeof text, "00:00:%02d,%03d", ms / 1000, ms % 1000);
        return std::string(text);
    };
    std::string srt;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A cue starts at the very millisecond the one before it ends: with cueMs 200, the second
        // text runs from 00:00:00,200 to 00:00:00,400.
        const int start = static_cast<int>(i) * cueMs;
        srt += std::to_string(i + 1) + "\n" + time(start) + " --> " + time(start + cueMs) + "\n" + texts[i] + "\n\n";
    }
    return srt;
}

class IJKMediaPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Native textures are kept outside the fixture, so they are reset on both sides of a test
        // to keep one test's textures out of the next.
        Engine::NativeTextures::Reset();
        // Called for its effect alone: the dispatcher exists before the Android side starts.
        Platform::MainThreadDispatcher::Instance();
        m_Side.Start();
        m_Node = Engine::GameObject::Create("MediaPlayer");
        m_Player = m_Node->AddComponent<IJKMediaPlayer>();
    }
    void TearDown() override {
        // The player is released while the Android side still runs, so that it can let go of its
        // Java object. The pointer is null if SetUp ended before the component was added.
        if (m_Player) m_Player->Release();
        m_Side.Stop();
        Platform::MainThreadDispatcher::Clear();
        Engine::NativeTextures::Reset();
        EngineTest::TearDown();
    }

    // Needs the Java object, so it may be used after a successful Init and before Release.
    Platform::VideoPluginPlayer& Plugin() const {
        return *Platform::VideoPluginPlayerOf(m_Player->NativeObject().Instance());
    }

    // Loads a sample and runs the frame in which the Java side's callbacks arrive.
    void Prepare(const std::string& name) {
        // Harmless if the test has already called Init, since a second call makes neither a new
        // Java object nor a new texture.
        m_Player->Init();
        m_Player->LoadVideo(SampleVideo(name));
        // Without this wait the callbacks might not be queued yet, and the single frame below
        // could pass without them.
        Plugin().WaitIdle();
        RunFrames(1);
    }

    // One frame, with the decoder done first: the frame's calls into the player object.
    std::vector<std::string> Frame() {
        Plugin().WaitIdle();
        // Cleared after the wait and right before the frame, so the list returned holds that
        // frame's calls and none from loading or earlier frames.
        m_Side.ClearJournal();
        RunFrames(1);
        return VideoCalls();
    }

    std::vector<std::string> VideoCalls() const {
        std::vector<std::string> calls;
        // Calls to other Java classes are left out, and a constructor call, which is recorded by
        // its kind, appears as "new".
        for (const Platform::JavaCallRecord& call : m_Side.Calls())
            if (call.className == IJKMediaPlayer::kJavaClass)
                calls.push_back(call.kind == Platform::JavaCallKind::New ? "new" : call.member);
        return calls;
    }

    // Looks back no further than the last clearing of the journal.
    bool Called(const std::string& method) const {
        for (const std::string& call : VideoCalls())
            if (call == method) return true;
        return false;
    }

    Platform::AndroidSide m_Side;
    Engine::GameObject* m_Node = nullptr;
    IJKMediaPlayer* m_Player = nullptr;
};

TEST_F(IJKMediaPlayerTest, InitTwiceMakesOneJavaObjectAndOneTexture) {
    m_Player->Init();
    // This copy keeps the texture object alive past Release, so that it can still be asked whether
    // it was destroyed.
    const auto texture = m_Player->texture2D;
    m_Player->Init();
    EXPECT_EQ(m_Player->texture2D, texture);
    EXPECT_EQ(VideoCalls(), (std::vector<std::string>{"new", "init"}));
    ASSERT_TRUE(texture);
    // The texture has its full size before any video is loaded; it does not follow the video,
    // which is 64 x 48 in the sample used below.
    EXPECT_EQ(texture->width(), 1920);
    EXPECT_EQ(texture->height(), 1080);
    EXPECT_EQ(texture->format(), Engine::TextureFormat::RGB24);

    m_Player->Release();
    EXPECT_TRUE(texture->isDestroyed());
    EXPECT_FALSE(m_Player->IsInit());
    m_Side.ClearJournal();
    m_Player->Play();
    EXPECT_EQ(m_Player->GetDuration(), 0);  // no Java object: nothing is called, getters answer 0
    EXPECT_TRUE(VideoCalls().empty());
    // Release is not final: another Init starts over with a new Java object and a new texture.
    m_Player->Init();
    EXPECT_NE(m_Player->texture2D, texture);
    EXPECT_EQ(VideoCalls(), (std::vector<std::string>{"new", "init"}));
}

TEST_F(IJKMediaPlayerTest, AFailedInitIsLoggedAndLeavesNoJavaObject) {
    // With the Android side stopped the player's Java class cannot be found, which is what makes
    // Init fail.
    m_Side.Stop();
    LogCapture log;
    m_Player->Init();
    EXPECT_FALSE(m_Player->IsInit());
    EXPECT_FALSE(m_Player->texture2D);
    EXPECT_TRUE(log.Contains("IJKMediaPlayer.Init: java.lang.ClassNotFoundException: " +
                             std::string(IJKMediaPlayer::kJavaClass)));
    // A player without its Java object must still take a load, run its frames and answer 0.
    m_Player->LoadVideo(SampleVideo("clip.mp4"));
    RunFrames(2);
    EXPECT_EQ(m_Player->GetAudioTrackCount(), 0);
}

TEST_F(IJKMediaPlayerTest, PreparedPlaysBeforeTheListenersRunAndThePositionIsFetchedOnceMarked) {
    std::vector<std::string> seen;
    m_Player->OnVideoSizeChangedAction.AddListener(
        [&](int w, int h) { seen.push_back("size " + std::to_string(w) + "x" + std::to_string(h)); });
    m_Player->OnPreparedAction.AddListener([&] {
        // Both answers are taken while the listener runs: the journal already holds "play", while
        // the prepared mark is not set until the listeners are done.
        seen.push_back(std::string("prepared, playing ") + (Called("play") ? "yes" : "no") + ", marked " +
                       (m_Player->IsPrepared() ? "yes" : "no"));
    });
    m_Player->Init();
    m_Player->LoadVideo(SampleVideo("clip.mp4"));
    EXPECT_EQ(VideoCalls(), (std::vector<std::string>{"new", "init", "loadVideo", "setLoopType"}));
    Plugin().WaitIdle();
    // From here the journal can show "play" only if the frame that delivers the callbacks makes
    // the call.
    m_Side.ClearJournal();
    RunFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"size 64x48", "prepared, playing yes, marked no"}));
    EXPECT_TRUE(m_Player->IsPlaying());
    EXPECT_TRUE(m_Player->IsGetVideoSize());
    EXPECT_EQ(m_Player->GetVideoSize(), glm::vec2(64, 48));
    // The mark was set during the previous frame, so this is the first one that ends by fetching
    // the position.
    EXPECT_EQ(Frame().back(), "getCurrentDuration");

    m_Player->Stop();
    // With autoPlay off, the same callbacks mark the video as prepared but leave it not playing.
    m_Player->autoPlay = false;
    m_Player->LoadVideo(SampleVideo("clip.mp4"));
    Plugin().WaitIdle();
    m_Side.ClearJournal();
    RunFrames(1);
    EXPECT_FALSE(Called("play"));
    EXPECT_FALSE(m_Player->IsPlaying());
    EXPECT_TRUE(m_Player->IsPrepared());
}

TEST_F(IJKMediaPlayerTest, EachFrameMakesAtMostThreeJavaCallsAndTheTextureShowsTheVideo) {
    Engine::RawImage* screen = Engine::GameObject::Create("Screen")->AddComponent<Engine::RawImage>();
    m_Player->Init();
    // Registering hands over the texture at once, which is why Init has to come first. The Init
    // inside Prepare then keeps that same texture.
    m_Player->RegisterUIRender(screen);
    EXPECT_EQ(screen->mainTexture(), m_Player->texture2D.get());
    Prepare("clip.mp4");
    int withFrame = 0;
    // 90 frames bring the position to 1500 ms, about 16.7 ms a frame. At 10 pictures a second that
    // makes some 15 new pictures, and the bounds below leave room for timing.
    for (int frame = 0; frame < 90; ++frame) {
        const std::vector<std::string> calls = Frame();
        SCOPED_TRACE(frame);
        ASSERT_LE(calls.size(), 3u);
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.front(), "isUpdateFrame");
        EXPECT_EQ(calls.back(), "getCurrentDuration");
        // The middle call appears only in frames that have a new picture; the other two are made
        // in every frame here.
        if (calls.size() == 3) {
            EXPECT_EQ(calls[1], "updateTexture");
            ++withFrame;
        }
    }
    EXPECT_GE(withFrame, 10);  // 1.5 s of a 10-frame-a-second video
    EXPECT_LE(withFrame, 17);
    EXPECT_NEAR(static_cast<double>(m_Player->GetCurrentPosition()), 1500.0, 40.0);

    // Held while the pixels are read, because the picture found is a pointer into storage that the
    // lock guards.
    auto lock = Engine::NativeTextures::Lock();
    const auto* picture = Engine::NativeTextures::FindLocked(m_Player->texture2D->GetNativeTexturePtr());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 1920);
    EXPECT_EQ(picture->height, 1080);
    // Row 540, column 960, at 3 bytes a pixel for RGB24: (540 * 1920 + 960) * 3 = 3113280. The
    // byte there is red, and the one 2 further on is blue.
    const std::size_t centre = (540u * 1920u + 960u) * 3u;
    EXPECT_GT(picture->pixels[centre + 2], 200);  // the blue second
    EXPECT_LT(picture->pixels[centre], 60);
}

TEST_F(IJKMediaPlayerTest, AudioTracksOutsideTheCountChangeNothing) {
    Prepare("tracks.mp4");
    EXPECT_EQ(m_Player->GetAudioTrackCount(), 2);
    // With two tracks the valid indices are 0 and 1, so -1 and 2 lie just outside at either end.
    for (int index : {-1, 2, 1000}) {
        SCOPED_TRACE(index);
        m_Side.ClearJournal();
        m_Player->SetAudioTrack(index);
        EXPECT_FALSE(Called("setAudioTrack"));
        EXPECT_EQ(m_Player->CurrentAudioTrackIndex(), 0);
    }
    m_Player->SetAudioTrack(1);
    EXPECT_TRUE(Called("setAudioTrack"));
    EXPECT_EQ(m_Player->CurrentAudioTrackIndex(), 1);
    // Asks the plugin as well, so the change is known to have arrived there and not just in the
    // player's own index.
    EXPECT_EQ(Plugin().AudioTrack(), 1);
}

TEST_F(IJKMediaPlayerTest, StopClearsTheVideosStateButKeepsThePositionAndTheSubtitleListeners) {
    TempFolder folder;
    folder.Write("Movie.srt", BackToBackCues({"Hi"}, 5000));
    // The empty listeners exist to be counted after Stop.
    m_Player->OnSubtitleChange.AddListener([] {});
    m_Player->OnPreparedAction.AddListener([] {});
    m_Player->OnVideoSizeChangedAction.AddListener([](int, int) {});
    Prepare("tracks.mp4");
    m_Player->SetAudioTrack(1);
    // Comes after Prepare because the cue timer that subtitles need is made by loading a video.
    ASSERT_TRUE(m_Player->EnableSubtitle(folder.File("Movie.srt")));
    Frame();
    Frame();
    const std::int64_t position = m_Player->GetCurrentPosition();
    EXPECT_GT(position, 0);

    m_Side.ClearJournal();
    m_Player->Stop();
    EXPECT_EQ(VideoCalls(), (std::vector<std::string>{"stop"}));
    EXPECT_FALSE(m_Player->IsPlaying());
    EXPECT_EQ(m_Player->CurrentAudioTrackIndex(), 0);
    // Stop drops the subtitles object altogether, so code that reads it must allow for null.
    EXPECT_EQ(m_Player->Subtitles(), nullptr);
    EXPECT_FALSE(m_Player->IsGetVideoSize());
    EXPECT_EQ(m_Player->GetVideoSize(), glm::vec2(0, 0));
    EXPECT_FALSE(m_Player->IsPrepared());
    // Stop removes these two kinds of listener, so whoever needs them for the next video must add
    // them again before loading it.
    EXPECT_EQ(m_Player->OnPreparedAction.ListenerCount(), 0);
    EXPECT_EQ(m_Player->OnVideoSizeChangedAction.ListenerCount(), 0);
    EXPECT_EQ(m_Player->OnSubtitleChange.ListenerCount(), 1);
    EXPECT_EQ(m_Player->GetCurrentPosition(), position);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"isUpdateFrame"}));  // no position once unprepared

    EXPECT_FALSE(m_Player->EnableSubtitle(folder.File("Movie.srt")));  // no cue timer until the next load
    m_Player->LoadVideo(SampleVideo("tracks.mp4"));
    EXPECT_TRUE(m_Player->EnableSubtitle(folder.File("Movie.srt")));
}

TEST_F(IJKMediaPlayerTest, EnableSubtitleLoadsByExactExtensionAndLogsWhatIsMissing) {
    TempFolder folder;
    const std::string srt = BackToBackCues({"Hi"}, 1000);
    const std::string ass = "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, "
                            "Text\nDialogue: 0,0:00:00.00,0:00:01.00,Default,,0,0,0,,Hi\n";
    for (const char* name : {"a.srt", "a.SRT", "a.txt"}) folder.Write(name, srt);
    for (const char* name : {"a.ass", "a.ssa"}) folder.Write(name, ass);
    // Too short to hold a cue: it is refused without an error line, while the broken time in
    // bad.srt is reported as a failed load.
    folder.Write("short.srt", "1\n");
    folder.Write("bad.srt", "1\n00:00:0x,000 --> 00:00:01,000\nHi\n");
    // A folder with a fitting extension: the path exists but is no file, and it must be reported
    // as not found.
    std::filesystem::create_directories(folder.File("dir.srt"));
    m_Player->Init();
    EXPECT_FALSE(m_Player->EnableSubtitle(folder.File("a.srt")));  // nothing loaded yet: no cue timer
    m_Player->LoadVideo(SampleVideo("clip.mp4"));
    struct Case {
        std::string name;
        bool result;
        std::string line;  // the first error line, "" for none
    };
    // The order matters for the last check: a.ssa is the last to load, and the failures after it
    // must not replace its path.
    const std::vector<Case> cases = {
        {"a.srt", true, ""},
        {"a.ass", true, ""},
        {"a.ssa", true, ""},
        {"a.SRT", false, ""},
        {"a.txt", false, ""},
        {"short.srt", false, ""},
        {"", false, "No subtitle file path specified"},
        {"none.srt", false, "Subtitle file not found: " + folder.File("none.srt")},
        {"dir.srt", false, "Subtitle file not found: " + folder.File("dir.srt")},
        {"bad.srt", false, "Failed to load subtitles " + folder.File("bad.srt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const std::string path = c.name.empty() ? "" : folder.File(c.name);
        EXPECT_EQ(m_Player->EnableSubtitle(path), c.result);
        const std::vector<std::string> errors = log.Texts(Engine::LogType::Error);
        EXPECT_EQ(errors.empty() ? "" : errors.front(), c.line);
        // The opening line is logged for any path that is a file, even a.SRT and a.txt, which are
        // then refused; an empty path, a missing file and a folder are turned away earlier.
        EXPECT_EQ(log.Contains("Opening subtitles " + path),
                  !c.name.empty() && c.name != "none.srt" && c.name != "dir.srt");
    }
    EXPECT_EQ(m_Player->SubtitlePath(), folder.File("a.ssa"));
}

TEST_F(IJKMediaPlayerTest, EveryChangeOfTheCueIndexIsAnnouncedOnce) {
    TempFolder folder;
    // The cues cover 0 to 800 ms, and the loop below runs on to 1200 ms to show that silence after
    // the last cue is not announced again.
    folder.Write("Cues.srt", BackToBackCues({"A", "B", "C", "D"}, 200));
    std::vector<int> announced;
    m_Player->OnSubtitleChange.AddListener([&] { announced.push_back(m_Player->Subtitles()->GetSubtitleIndex()); });
    Prepare("clip.mp4");
    ASSERT_TRUE(m_Player->EnableSubtitle(folder.File("Cues.srt")));
    while (m_Player->GetCurrentPosition() < 1200) Frame();
    // Each cue is left through one update without a cue; after the last one nothing more is news.
    EXPECT_EQ(announced, (std::vector<int>{0, -1, 1, -1, 2, -1, 3, -1}));

    // The argument is a share of the video's length and not seconds: 0.1 s would fall into the
    // first cue, which ends at 200 ms.
    m_Player->SeekTo(0.1f);  // inside the second cue
    Frame();
    Frame();
    ASSERT_EQ(announced.back(), 1);
    // Unlike Stop, this keeps the subtitles object and just sets its index to -1.
    m_Player->DisableSubtitle();
    Frame();
    EXPECT_EQ(m_Player->Subtitles()->GetSubtitleIndex(), -1);
    EXPECT_EQ(announced.back(), 1);  // the screen clears its own text: no announcement
}

TEST_F(IJKMediaPlayerTest, EachKindOfScreenHasOneSlotThatTheLastRegistrationFills) {
    m_Player->Init();
    auto makeMesh = [&](const char* name) {
        Engine::GameObject* node = Engine::GameObject::Create(name);
        // Kept inactive while it is put together, so that the player is already set when
        // activation registers the screen.
        node->SetActive(false);
        node->AddComponent<Engine::MeshRenderer>();
        node->AddComponent<Quorvel::IJKPlayerOrrin::MeshPlayerRender>()->SetPlayer(m_Player);
        return node;
    };
    Engine::GameObject* sphere180 = makeMesh("Sphere180");
    Engine::GameObject* sphere360 = makeMesh("Sphere360");
    auto texture = [](Engine::GameObject* node) {
        return node->GetComponent<Engine::MeshRenderer>()->material().GetTexture("_MainTex");
    };
    sphere180->SetActive(true);
    EXPECT_EQ(texture(sphere180), m_Player->texture2D);
    sphere360->SetActive(true);
    EXPECT_EQ(texture(sphere360), m_Player->texture2D);

    // Loading sets the texture on the registered screen only: the 360 sphere replaced the 180 one.
    sphere180->GetComponent<Engine::MeshRenderer>()->material().SetTexture("_MainTex", nullptr);
    // Both textures are emptied so that whatever is found after the load was set by the load.
    sphere360->GetComponent<Engine::MeshRenderer>()->material().SetTexture("_MainTex", nullptr);
    m_Player->LoadVideo(SampleVideo("clip.mp4"));
    EXPECT_EQ(texture(sphere180), nullptr);
    EXPECT_EQ(texture(sphere360), m_Player->texture2D);

    // Unregistering either clears the slot.
    sphere180->SetActive(false);
    sphere360->GetComponent<Engine::MeshRenderer>()->material().SetTexture("_MainTex", nullptr);
    // The 360 sphere is still active, but the slot was emptied by the other sphere's leaving, so
    // this load has no mesh to give the texture to.
    m_Player->LoadVideo(SampleVideo("clip.mp4"));
    EXPECT_EQ(texture(sphere360), nullptr);
}

TEST_F(IJKMediaPlayerTest, TheApplicationsPauseResumesOnlyWhatWasPlaying) {
    // Sits on the player's own node and is what reacts to the application's pause and resume.
    m_Node->AddComponent<Nimbo::IJKMediaPlayPauseResume>();
    Prepare("clip.mp4");
    struct Case {
        bool wearerPaused;
        bool playingAfterResume;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.wearerPaused);
        // Both cases share one player, so each starts by playing. In the second the wearer's own
        // pause comes before the application's, and the resume must respect it.
        m_Player->Play();
        if (c.wearerPaused) m_Player->Pause();
        Engine::FrameLoop::SendApplicationPause(true);
        EXPECT_FALSE(m_Player->IsPlaying());
        // Drops the "play" made at the start of the case, so that one found later was caused by
        // the resume.
        m_Side.ClearJournal();
        Engine::FrameLoop::SendApplicationPause(false);
        EXPECT_EQ(m_Player->IsPlaying(), c.playingAfterResume);
        EXPECT_EQ(Called("play"), c.playingAfterResume);
    }
}

}  // namespace
}  // namespace NimboTest
