/*
 * Sends the application's pause and resume signals to a media player and checks that the component
 * beside it pauses and mutes, then brings back what was there before. Both components sit on one
 * node, and the tests only touch the player and the frame loop.
 */
#include "settings/demo/MediaPlayPauseResume.h"

#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/video/MediaPlayer.h"
#include "support/EngineTest.h"

namespace NimboTest {
namespace {

class MediaPlayPauseResumeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* node = Engine::GameObject::Create("MediaPlayer");
        m_Player = node->AddComponent<Engine::MediaPlayer>();
        node->AddComponent<Nimbo::MediaPlayPauseResume>();
    }
    Engine::MediaPlayer* m_Player = nullptr;
};

TEST_F(MediaPlayPauseResumeTest, TheBackgroundPausesAndMutesAndTheReturnRestoresBoth) {
    struct Case {
        const char* what;
        bool wearerPaused;
        bool muted;
    };
    // The four rounds use the same player and component, so what was remembered for one pause must
    // not carry over into the next.
    for (Case c : {Case{"playing and audible", false, false}, Case{"playing and muted", false, true},
                   Case{"paused by the wearer and audible", true, false}, Case{"paused and muted", true, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(m_Player->OpenMedia("/storage/Movies/clip.mp4", true));
        if (c.wearerPaused) m_Player->Pause();
        m_Player->SetMuted(c.muted);

        Engine::FrameLoop::SendApplicationPause(true);
        EXPECT_FALSE(m_Player->IsPlaying());
        EXPECT_TRUE(m_Player->IsMuted());

        // A video the wearer had paused stays paused, and a muted one stays muted.
        Engine::FrameLoop::SendApplicationPause(false);
        EXPECT_EQ(m_Player->IsPlaying(), !c.wearerPaused);
        EXPECT_EQ(m_Player->IsMuted(), c.muted);
    }
}

// With no pause before it there is no remembered state: the resume starts nothing, yet it lifts
// even a mute set by hand.
TEST_F(MediaPlayPauseResumeTest, AResumeWithoutAPauseBeforeItPlaysNothingAndUnmutes) {
    ASSERT_TRUE(m_Player->OpenMedia("/storage/Movies/clip.mp4", false));
    m_Player->SetMuted(true);
    Engine::FrameLoop::SendApplicationPause(false);
    EXPECT_FALSE(m_Player->IsPlaying());
    EXPECT_FALSE(m_Player->IsMuted());
}

}  // namespace
}  // namespace NimboTest
