/*
 * Checks the events and the state of a media player as media is opened, played, paused, finished
 * and closed. The fixture's listener turns each event into text in heard, so a test compares a
 * whole run of events at once. FinishPlayback stands for the media reaching its end, which lets
 * the tests run without real playback.
 */
#include "engine/video/MediaPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

class MediaPlayerTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Player = GameObject::Create("Player")->AddComponent<MediaPlayer>();
        m_Player->AddListener([this](MediaPlayer* player, MediaPlayerEventType type, MediaPlayerErrorCode code) {
            EXPECT_EQ(player, m_Player);
            // The error code is added only when there is one, as in "Error:LoadFailed".
            heard.push_back(EnumToString(type) + (code == MediaPlayerErrorCode::None ? "" : ":" + EnumToString(code)));
        });
    }

    MediaPlayer* m_Player = nullptr;
    std::vector<std::string> heard;
};

TEST_F(MediaPlayerTest, OpensPlaysAndReachesItsEndOnlyWhilePlaying) {
    EXPECT_TRUE(m_Player->OpenMedia("/music/a.mp3", true));
    EXPECT_TRUE(m_Player->IsPlaying());
    m_Player->Pause();
    // Pausing raises no event, and this call is ignored because the player is paused. Play then
    // gives the second Started, and of the two later calls only the first finds it playing.
    m_Player->FinishPlayback();
    m_Player->Play();
    m_Player->FinishPlayback();
    m_Player->FinishPlayback();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"MetaDataReady", "ReadyToPlay", "Started", "Started", "FinishedPlaying"}))
        << "a paused or ended player does not reach its end";
    heard.clear();
    // Opening over earlier media raises Closing first, even though that media had already
    // finished. Without auto-play no Started follows.
    m_Player->OpenMedia("/music/b.mp3", false);
    EXPECT_FALSE(m_Player->IsPlaying());
    m_Player->Stop();
    m_Player->FinishPlayback();
    EXPECT_EQ(heard, (std::vector<std::string>{"Closing", "MetaDataReady", "ReadyToPlay", "Closing"}));
    EXPECT_EQ(m_Player->MediaPath(), "");
}

TEST_F(MediaPlayerTest, ALoopingPlayerStartsAgainAtItsEnd) {
    m_Player->SetLoop(true);
    m_Player->OpenMedia("/movies/demo.mp4", true);
    heard.clear();
    // The loop restarts from time 0 without a FinishedPlaying, so listeners cannot count the
    // rounds.
    m_Player->FinishPlayback();
    EXPECT_TRUE(m_Player->IsPlaying());
    EXPECT_EQ(m_Player->CurrentTimeMs(), 0);
    EXPECT_EQ(heard, std::vector<std::string>{}) << "no end is reported";
}

TEST_F(MediaPlayerTest, AnEmptyPathIsRefusedAndAListenerMayRemoveThemAll) {
    NimboTest::LogCapture log;
    EXPECT_FALSE(m_Player->OpenMedia("", true));
    EXPECT_TRUE(log.Contains("MediaPlayer.OpenMedia: no path given"));
    EXPECT_EQ(heard, std::vector<std::string>{"Error:LoadFailed"});
    int second = 0;
    m_Player->AddListener(
        [this](MediaPlayer*, MediaPlayerEventType, MediaPlayerErrorCode) { m_Player->RemoveAllListeners(); });
    m_Player->AddListener([&second](MediaPlayer*, MediaPlayerEventType, MediaPlayerErrorCode) { ++second; });
    // Opening raises more than one event. The first goes to every listener registered when it was
    // raised, though one of them clears the list meanwhile. Later events find no listener, so
    // second stays at 1.
    m_Player->OpenMedia("/music/a.mp3", false);
    EXPECT_EQ(second, 1) << "the event reaches the listeners as they stood";
    EXPECT_EQ(m_Player->ListenerCount(), 0u);
}

TEST_F(MediaPlayerTest, MutingStaysAcrossMediaAndSeekingStaysWithinTheDuration) {
    m_Player->SetMuted(true);
    EXPECT_TRUE(m_Player->OpenMedia("/videos/a.mp4", true));
    EXPECT_TRUE(m_Player->IsMuted());
    // With a duration of 0 the allowed range is the single point 0, so both a negative and a too
    // large time end there.
    for (double to : {-5.0, 1500.0}) {
        m_Player->Seek(to);
        EXPECT_EQ(m_Player->CurrentTimeMs(), 0) << "the stand-in reads no duration: " << to;
    }
    EXPECT_EQ(m_Player->DurationMs(), 0);
    m_Player->SetMuted(false);
    EXPECT_FALSE(m_Player->IsMuted());
}

}  // namespace
}  // namespace Engine
