#include "platform/android/VideoPluginPlayer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/rendering/NativeTextures.h"
#include "platform/android/AndroidSide.h"
#include "platform/java/JavaObject.h"
#include "support/LogCapture.h"
#include "support/SampleVideos.h"

namespace Platform {
namespace {

using NimboTest::SampleVideo;

constexpr std::int32_t kTexture = 4711;
constexpr int kWidth = 16;
constexpr int kHeight = 8;

// The player's callback: each call as "OnPrepared" or "OnVideoSizeChanged 64 48", and its thread.
class RecordingPlayerCallback : public JavaProxy {
public:
    RecordingPlayerCallback() : JavaProxy("com.quorvel.IJKOrrinPlugin.PlayerCallbackListener") {}

    JavaValue Invoke(const std::string& methodName, const JavaArgs& args) override {
        std::string call = methodName;
        for (const JavaValue& arg : args)
            if (const auto* number = arg.As<std::int32_t>()) call += " " + std::to_string(*number);
        std::lock_guard guard(lock);
        calls.push_back(call);
        threads.push_back(std::this_thread::get_id());
        return {};
    }

    std::vector<std::string> Calls() {
        std::lock_guard guard(lock);
        return calls;
    }

    std::mutex lock;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
};

// The centre pixel of the picture handed to the texture, {-1, -1, -1} when none.
std::array<int, 3> ShownColour() {
    auto lock = Engine::NativeTextures::Lock();
    const auto* picture = Engine::NativeTextures::FindLocked(kTexture);
    if (!picture || picture->width != kWidth || picture->height != kHeight) return {-1, -1, -1};
    const std::size_t at = (static_cast<std::size_t>(kHeight / 2) * kWidth + kWidth / 2) * 3;
    return {picture->pixels[at], picture->pixels[at + 1], picture->pixels[at + 2]};
}

// Red, green or blue by the strongest channel, "none" when nothing was shown.
std::string ShownHue() {
    auto [r, g, b] = ShownColour();
    if (r < 0) return "none";
    if (r > 200 && g < 60 && b < 60) return "red";
    if (g > 90 && r < 60 && b < 60) return "green";
    if (b > 200 && r < 60 && g < 60) return "blue";
    return "mixed";
}

class VideoPluginPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::NativeTextures::Reset();
        m_Player.SetCallback(m_Callback);
    }
    void TearDown() override { Engine::NativeTextures::Reset(); }

    // Loads a sample and waits until it is prepared.
    void Open(const std::string& name, bool loop = false) {
        m_Player.SetLoop(loop);
        m_Player.Load(SampleVideo(name), kTexture, kWidth, kHeight);
        m_Player.WaitIdle();
    }

    // One frame of the shell at `now`: the frame is taken when one is due.
    bool Frame(double now) {
        m_Player.WaitIdle();
        if (!m_Player.IsUpdateFrame(now)) return false;
        m_Player.UpdateTexture();
        return true;
    }

    // Frames at `now` until none is due, so the one shown is the latest due:
    // while a late frame waits the decoder may already have replaced it by a
    // later one, or not yet. Whether any frame was taken.
    bool Show(double now) {
        bool shown = false;
        while (Frame(now)) shown = true;
        return shown;
    }

    std::shared_ptr<RecordingPlayerCallback> m_Callback = std::make_shared<RecordingPlayerCallback>();
    VideoPluginPlayer m_Player;
};

TEST_F(VideoPluginPlayerTest, AnOpenedFileReportsItsSizeThenPreparedFromTheDecoderThread) {
    Open("clip.mp4");
    EXPECT_EQ(m_Callback->Calls(), (std::vector<std::string>{"OnVideoSizeChanged 64 48", "OnPrepared"}));
    for (std::thread::id thread : m_Callback->threads) EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_NEAR(static_cast<double>(m_Player.DurationMs()), 2000.0, 100.0);
    EXPECT_EQ(m_Player.AudioTrackCount(), 1);
    EXPECT_EQ(m_Player.PositionMs(5.0), 0);  // not playing yet

    Open("tracks.mp4");
    EXPECT_EQ(m_Player.AudioTrackCount(), 2);
    m_Player.SetAudioTrack(1);
    EXPECT_EQ(m_Player.AudioTrack(), 1);
    for (int outside : {-1, 2}) {
        m_Player.SetAudioTrack(outside);
        EXPECT_EQ(m_Player.AudioTrack(), 1);
    }
}

TEST_F(VideoPluginPlayerTest, FramesFollowTheCallersClock) {
    Open("clip.mp4");
    EXPECT_TRUE(Frame(10.0));  // the first frame shows at once
    EXPECT_EQ(ShownHue(), "red");
    m_Player.Play(10.0);
    EXPECT_FALSE(Frame(10.05));  // the next frame is due at 100 ms
    EXPECT_TRUE(Frame(10.1));
    EXPECT_EQ(m_Player.PositionMs(10.1), 100);
    EXPECT_TRUE(Show(11.5));  // the decoder skipped the frames passed meanwhile: the blue second
    EXPECT_EQ(ShownHue(), "blue");

    m_Player.Pause(11.5);
    EXPECT_EQ(m_Player.PositionMs(20.0), 1500);
    m_Player.SeekTo(0.25f, 20.0);
    EXPECT_TRUE(Frame(20.0));  // the seeked frame shows while paused
    EXPECT_EQ(ShownHue(), "red");
    EXPECT_NEAR(m_Player.PositionMs(30.0), m_Player.DurationMs() / 4, 1);

    m_Player.SetSpeed(2.0f, 30.0);
    m_Player.SetSpeed(0.0f, 30.0);  // ignored
    EXPECT_EQ(m_Player.Speed(), 2.0f);
    m_Player.Play(30.0);
    EXPECT_NEAR(m_Player.PositionMs(30.25), m_Player.DurationMs() / 4 + 500, 1);
}

TEST_F(VideoPluginPlayerTest, TheEndHoldsOrLoops) {
    Open("clip.mp4", false);
    m_Player.Play(0.0);
    Frame(0.0);
    EXPECT_TRUE(Show(1.95));
    EXPECT_EQ(ShownHue(), "blue");
    EXPECT_FALSE(Frame(3.0));  // nothing after the last frame
    EXPECT_EQ(m_Player.PositionMs(9.0), m_Player.DurationMs());

    Open("clip.mp4", true);
    m_Player.Play(0.0);
    Frame(0.0);
    const double duration = static_cast<double>(m_Player.DurationMs()) / 1000.0;
    EXPECT_TRUE(Show(duration + 0.25));  // the second pass begins red again
    EXPECT_EQ(ShownHue(), "red");
    EXPECT_EQ(m_Player.PositionMs(duration + 0.25), 250);
    EXPECT_TRUE(Show(duration + 1.5));
    EXPECT_EQ(ShownHue(), "blue");
}

TEST_F(VideoPluginPlayerTest, StopForgetsTheVideoAndANewLoadPlaysAgain) {
    Open("clip.mp4");
    Frame(0.0);
    m_Player.Play(0.0);
    m_Player.Stop();
    m_Player.WaitIdle();
    EXPECT_FALSE(m_Player.IsUpdateFrame(1.0));
    EXPECT_EQ(m_Player.DurationMs(), 0);
    EXPECT_EQ(m_Player.PositionMs(1.0), 0);
    EXPECT_EQ(m_Player.AudioTrackCount(), 0);

    Open("tracks.mp4");
    EXPECT_TRUE(Frame(2.0));
    EXPECT_EQ(ShownHue(), "green");
    m_Player.Release();
    m_Player.WaitIdle();
    EXPECT_FALSE(m_Player.IsUpdateFrame(3.0));
}

TEST_F(VideoPluginPlayerTest, WhatCannotBeOpenedIsLoggedAndNeverPrepared) {
    struct Case {
        std::string path;
        int width;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"/nowhere/missing.mp4", kWidth, "VideoPlugin: cannot open /nowhere/missing.mp4: "},
        {SampleVideo("README.md"), kWidth, "VideoPlugin: cannot open " + SampleVideo("README.md") + ": "},
        {SampleVideo("clip.mp4"), 0, "VideoPlugin.loadVideo: a texture of 0 x 8 is refused"},
        {SampleVideo("clip.mp4"), 100000, "VideoPlugin.loadVideo: a texture of 100000 x 8 is refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.width));
        NimboTest::LogCapture log;
        m_Player.Load(c.path, kTexture, c.width, kHeight);
        m_Player.WaitIdle();
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_TRUE(m_Callback->Calls().empty());
        EXPECT_FALSE(m_Player.IsUpdateFrame(1.0));
        EXPECT_EQ(m_Player.DurationMs(), 0);
    }
}

TEST(VideoPluginClass, TheJavaObjectDrivesItsOwnPlayer) {
    Engine::NativeTextures::Reset();
    AndroidSide side;
    side.Start();
    auto callback = std::make_shared<RecordingPlayerCallback>();
    JavaObject plugin = JavaObject::New("com.quorvel.IJKOrrinPlugin.VideoPlugin");
    VideoPluginPlayer* player = VideoPluginPlayerOf(plugin.Instance());
    ASSERT_NE(player, nullptr);
    EXPECT_THROW(plugin.Call("init", std::shared_ptr<JavaProxy>()), JavaException);
    plugin.Call("init", std::static_pointer_cast<JavaProxy>(callback));
    plugin.Call("loadVideo", SampleVideo("tracks.mp4"), kTexture, std::int32_t{kWidth}, std::int32_t{kHeight});
    plugin.Call("setLoopType", false);
    player->WaitIdle();
    EXPECT_EQ(callback->Calls(), (std::vector<std::string>{"OnVideoSizeChanged 32 24", "OnPrepared"}));
    EXPECT_EQ(plugin.Call<std::int32_t>("getAudioTrackCount"), 2);
    EXPECT_GT(plugin.Call<std::int64_t>("getDuration"), 900);
    EXPECT_TRUE(plugin.Call<bool>("isUpdateFrame"));
    plugin.Call("updateTexture");
    EXPECT_EQ(ShownHue(), "green");
    plugin.Call("setSpeed", 1.5f);
    EXPECT_EQ(plugin.Call<float>("getSpeed"), 1.5f);
    plugin.Call("setAudioTrack", std::int32_t{1});
    EXPECT_EQ(player->AudioTrack(), 1);
    plugin.Call("seekTo", 0.5f);
    plugin.Call("play");
    plugin.Call("pause");
    EXPECT_NEAR(plugin.Call<std::int64_t>("getCurrentDuration"), plugin.Call<std::int64_t>("getDuration") / 2, 1);
    plugin.Call("stop");
    plugin.Call("release");
    EXPECT_EQ(VideoPluginPlayerOf(std::make_shared<JavaInstance>("other")), nullptr);
    side.Stop();
    Engine::NativeTextures::Reset();
}

}  // namespace
}  // namespace Platform
