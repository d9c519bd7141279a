#include "media/player/IJKMediaPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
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
using Quorvel::IJKPlayerOrrin::IMediaSubtitles;

// A cue timer that plays back the indices a test gives it and keeps what it was loaded with.
class ScriptedSubtitles : public IMediaSubtitles {
public:
    bool LoadSubtitlesSRT(const std::string& data) override { return Loaded("srt:" + data); }
    bool LoadSubtitlesAss(const std::string& data) override { return Loaded("ass:" + data); }
    int GetSubtitleIndex() const override { return index; }
    std::string GetSubtitleText() const override { return {}; }
    IJKMediaPlayer* Player() const override { return player; }
    void SetPlayer(IJKMediaPlayer* value) override { player = value; }
    void ResetSubTitleTime() override {}
    void AddSubTitleTime(float) override {}
    float SubTitleOffsetTime() const override { return 0; }
    void UpdateSubtitles() override { ++updates; }

    bool Loaded(std::string text) {
        loads.push_back(std::move(text));
        if (throws) throw std::runtime_error("bad number");
        return answer;
    }

    IJKMediaPlayer* player = nullptr;
    int index = -1;
    int updates = 0;
    bool answer = true;
    bool throws = false;
    std::vector<std::string> loads;
};

class IJKMediaPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::NativeTextures::Reset();
        Platform::MainThreadDispatcher::Instance();
        m_Side.Start();
        IJKMediaPlayer::SetSubtitlesMaker([this](IJKMediaPlayer& player) {
            m_Subtitles = std::make_shared<ScriptedSubtitles>();
            m_Subtitles->SetPlayer(&player);
            return m_Subtitles;
        });
        m_Node = Engine::GameObject::Create("MediaPlayer");
        m_Player = m_Node->AddComponent<IJKMediaPlayer>();
    }
    void TearDown() override {
        if (m_Player) m_Player->Release();
        IJKMediaPlayer::SetSubtitlesMaker({});
        m_Side.Stop();
        Platform::MainThreadDispatcher::Clear();
        Engine::NativeTextures::Reset();
        EngineTest::TearDown();
    }

    Platform::VideoPluginPlayer& Plugin() const {
        return *Platform::VideoPluginPlayerOf(m_Player->NativeObject().Instance());
    }

    // Loads a sample and runs the frame in which the Java side's callbacks arrive.
    void Prepare(const std::string& name) {
        m_Player->Init();
        m_Player->LoadVideo(SampleVideo(name));
        Plugin().WaitIdle();
        RunFrames(1);
    }

    // One frame, with the decoder done first: the frame's calls into the player object.
    std::vector<std::string> Frame() {
        Plugin().WaitIdle();
        m_Side.ClearJournal();
        RunFrames(1);
        return VideoCalls();
    }

    std::vector<std::string> VideoCalls() const {
        std::vector<std::string> calls;
        for (const Platform::JavaCallRecord& call : m_Side.Calls())
            if (call.className == IJKMediaPlayer::kJavaClass)
                calls.push_back(call.kind == Platform::JavaCallKind::New ? "new" : call.member);
        return calls;
    }

    bool Called(const std::string& method) const {
        for (const std::string& call : VideoCalls())
            if (call == method) return true;
        return false;
    }

    Platform::AndroidSide m_Side;
    Engine::GameObject* m_Node = nullptr;
    IJKMediaPlayer* m_Player = nullptr;
    std::shared_ptr<ScriptedSubtitles> m_Subtitles;
};

TEST_F(IJKMediaPlayerTest, InitTwiceMakesOneJavaObjectAndOneTexture) {
    m_Player->Init();
    const auto texture = m_Player->texture2D;
    m_Player->Init();
    EXPECT_EQ(m_Player->texture2D, texture);
    EXPECT_EQ(VideoCalls(), (std::vector<std::string>{"new", "init"}));
    ASSERT_TRUE(texture);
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
    m_Player->Init();
    EXPECT_NE(m_Player->texture2D, texture);
    EXPECT_EQ(VideoCalls(), (std::vector<std::string>{"new", "init"}));
}

TEST_F(IJKMediaPlayerTest, AFailedInitIsLoggedAndLeavesNoJavaObject) {
    m_Side.Stop();
    LogCapture log;
    m_Player->Init();
    EXPECT_FALSE(m_Player->IsInit());
    EXPECT_FALSE(m_Player->texture2D);
    EXPECT_TRUE(log.Contains("IJKMediaPlayer.Init: java.lang.ClassNotFoundException: " +
                             std::string(IJKMediaPlayer::kJavaClass)));
    m_Player->LoadVideo(SampleVideo("clip.mp4"));
    RunFrames(2);
    EXPECT_EQ(m_Player->GetAudioTrackCount(), 0);
}

TEST_F(IJKMediaPlayerTest, PreparedPlaysBeforeTheListenersRunAndThePositionIsFetchedOnceMarked) {
    std::vector<std::string> seen;
    m_Player->OnVideoSizeChangedAction.AddListener(
        [&](int w, int h) { seen.push_back("size " + std::to_string(w) + "x" + std::to_string(h)); });
    m_Player->OnPreparedAction.AddListener([&] {
        seen.push_back(std::string("prepared, playing ") + (Called("play") ? "yes" : "no") + ", marked " +
                       (m_Player->IsPrepared() ? "yes" : "no"));
    });
    m_Player->Init();
    m_Player->LoadVideo(SampleVideo("clip.mp4"));
    EXPECT_EQ(VideoCalls(), (std::vector<std::string>{"new", "init", "loadVideo", "setLoopType"}));
    Plugin().WaitIdle();
    m_Side.ClearJournal();
    RunFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"size 64x48", "prepared, playing yes, marked no"}));
    EXPECT_TRUE(m_Player->IsPlaying());
    EXPECT_TRUE(m_Player->IsGetVideoSize());
    EXPECT_EQ(m_Player->GetVideoSize(), glm::vec2(64, 48));
    EXPECT_EQ(Frame().back(), "getCurrentDuration");

    m_Player->Stop();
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
    m_Player->RegisterUIRender(screen);
    EXPECT_EQ(screen->mainTexture(), m_Player->texture2D.get());
    Prepare("clip.mp4");
    int withFrame = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const std::vector<std::string> calls = Frame();
        SCOPED_TRACE(frame);
        ASSERT_LE(calls.size(), 3u);
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.front(), "isUpdateFrame");
        EXPECT_EQ(calls.back(), "getCurrentDuration");
        if (calls.size() == 3) {
            EXPECT_EQ(calls[1], "updateTexture");
            ++withFrame;
        }
    }
    EXPECT_GE(withFrame, 10);  // 1.5 s of a 10-frame-a-second video
    EXPECT_LE(withFrame, 17);
    EXPECT_NEAR(static_cast<double>(m_Player->GetCurrentPosition()), 1500.0, 40.0);

    auto lock = Engine::NativeTextures::Lock();
    const auto* picture = Engine::NativeTextures::FindLocked(m_Player->texture2D->GetNativeTexturePtr());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 1920);
    EXPECT_EQ(picture->height, 1080);
    const std::size_t centre = (540u * 1920u + 960u) * 3u;
    EXPECT_GT(picture->pixels[centre + 2], 200);  // the blue second
    EXPECT_LT(picture->pixels[centre], 60);
}

TEST_F(IJKMediaPlayerTest, AudioTracksOutsideTheCountChangeNothing) {
    Prepare("tracks.mp4");
    EXPECT_EQ(m_Player->GetAudioTrackCount(), 2);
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
    EXPECT_EQ(Plugin().AudioTrack(), 1);
}

TEST_F(IJKMediaPlayerTest, StopClearsTheVideosStateButKeepsThePositionAndTheSubtitleListeners) {
    TempFolder folder;
    folder.Write("Movie.srt", "1\n00:00:00,000 --> 00:00:05,000\nHi\n");
    m_Player->OnSubtitleChange.AddListener([] {});
    m_Player->OnPreparedAction.AddListener([] {});
    m_Player->OnVideoSizeChangedAction.AddListener([](int, int) {});
    Prepare("tracks.mp4");
    m_Player->SetAudioTrack(1);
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
    EXPECT_EQ(m_Player->Subtitles(), nullptr);
    EXPECT_FALSE(m_Player->IsGetVideoSize());
    EXPECT_EQ(m_Player->GetVideoSize(), glm::vec2(0, 0));
    EXPECT_FALSE(m_Player->IsPrepared());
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
    for (const char* name : {"a.srt", "a.ass", "a.ssa", "a.SRT", "a.txt"}) folder.Write(name, name);
    std::filesystem::create_directories(folder.File("dir.srt"));
    m_Player->Init();
    EXPECT_FALSE(m_Player->EnableSubtitle(folder.File("a.srt")));  // nothing loaded yet: no cue timer
    m_Player->LoadVideo(SampleVideo("clip.mp4"));
    struct Case {
        std::string path;
        bool result;
        std::string load;  // what the cue timer was given, "" for nothing
        std::string line;  // the error line, "" for none
    };
    const std::vector<Case> cases = {
        {folder.File("a.srt"), true, "srt:a.srt", ""},
        {folder.File("a.ass"), true, "ass:a.ass", ""},
        {folder.File("a.ssa"), true, "ass:a.ssa", ""},
        {folder.File("a.SRT"), false, "", ""},
        {folder.File("a.txt"), false, "", ""},
        {"", false, "", "No subtitle file path specified"},
        {folder.File("none.srt"), false, "", "Subtitle file not found: " + folder.File("none.srt")},
        {folder.File("dir.srt"), false, "", "Subtitle file not found: " + folder.File("dir.srt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        m_Subtitles->loads.clear();
        EXPECT_EQ(m_Player->EnableSubtitle(c.path), c.result);
        EXPECT_EQ(m_Subtitles->loads, c.load.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.load});
        EXPECT_EQ(log.Texts(Engine::LogType::Error),
                  c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    }
    EXPECT_EQ(m_Player->SubtitlePath(), folder.File("a.ssa"));

    LogCapture log;
    m_Subtitles->answer = false;
    EXPECT_FALSE(m_Player->EnableSubtitle(folder.File("a.srt")));
    m_Subtitles->throws = true;
    EXPECT_FALSE(m_Player->EnableSubtitle(folder.File("a.ass")));
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              (std::vector<std::string>{"Failed to load subtitles " + folder.File("a.ass"), "bad number"}));
    EXPECT_EQ(m_Player->SubtitlePath(), folder.File("a.ssa"));
}

TEST_F(IJKMediaPlayerTest, EveryChangeOfTheCueIndexIsAnnouncedOnce) {
    TempFolder folder;
    folder.Write("a.srt", "x");
    int changes = 0;
    m_Player->OnSubtitleChange.AddListener([&] { ++changes; });
    Prepare("clip.mp4");
    ASSERT_TRUE(m_Player->EnableSubtitle(folder.File("a.srt")));
    struct Step {
        int index;
        int changes;
    };
    for (Step step : {Step{-1, 0}, Step{3, 1}, Step{3, 1}, Step{-1, 2}, Step{-1, 2}, Step{4, 3}}) {
        m_Subtitles->index = step.index;
        Frame();
        EXPECT_EQ(changes, step.changes) << "index " << step.index;
    }
    m_Subtitles->loads.clear();
    m_Player->DisableSubtitle();
    EXPECT_EQ(m_Subtitles->loads, (std::vector<std::string>{"srt:"}));
    m_Subtitles->index = 4;
    Frame();
    EXPECT_EQ(changes, 4);  // the announced index was forgotten: the same index is news again
}

TEST_F(IJKMediaPlayerTest, EachKindOfScreenHasOneSlotThatTheLastRegistrationFills) {
    m_Player->Init();
    auto makeMesh = [&](const char* name) {
        Engine::GameObject* node = Engine::GameObject::Create(name);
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
    sphere360->GetComponent<Engine::MeshRenderer>()->material().SetTexture("_MainTex", nullptr);
    m_Player->LoadVideo(SampleVideo("clip.mp4"));
    EXPECT_EQ(texture(sphere180), nullptr);
    EXPECT_EQ(texture(sphere360), m_Player->texture2D);

    // Unregistering either clears the slot.
    sphere180->SetActive(false);
    sphere360->GetComponent<Engine::MeshRenderer>()->material().SetTexture("_MainTex", nullptr);
    m_Player->LoadVideo(SampleVideo("clip.mp4"));
    EXPECT_EQ(texture(sphere360), nullptr);
}

TEST_F(IJKMediaPlayerTest, TheApplicationsPauseResumesOnlyWhatWasPlaying) {
    m_Node->AddComponent<Nimbo::IJKMediaPlayPauseResume>();
    Prepare("clip.mp4");
    struct Case {
        bool wearerPaused;
        bool playingAfterResume;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.wearerPaused);
        m_Player->Play();
        if (c.wearerPaused) m_Player->Pause();
        Engine::FrameLoop::SendApplicationPause(true);
        EXPECT_FALSE(m_Player->IsPlaying());
        m_Side.ClearJournal();
        Engine::FrameLoop::SendApplicationPause(false);
        EXPECT_EQ(m_Player->IsPlaying(), c.playingAfterResume);
        EXPECT_EQ(Called("play"), c.playingAfterResume);
    }
}

}  // namespace
}  // namespace NimboTest
