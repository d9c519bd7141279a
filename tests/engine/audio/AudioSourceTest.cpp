/*
 * Plays clips of known length on an AudioSource and checks on which frame they end. Sound is not
 * listened to: RunFrames moves the frame clock by kStep, and isPlaying() and time() show how far
 * the source has come. The fixture gives each test a source with a one-second clip, which is four
 * frames at pitch 1. Later tests cover one-shots, the disabled state and the warnings for bad
 * input, which LogCapture collects in order.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/WavBytes.h"

namespace Engine {
namespace {

using NimboTest::LogCapture;
using NimboTest::MakeClip;

constexpr float kStep = 0.25f;  // exact in binary, so clip ends fall on frame boundaries

class AudioSourceTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, before any object is created.
        EngineTest::SetUp();
        m_Source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        m_Source->SetClip(MakeClip("Second", 1.0));
    }

    // How many frames of kStep the source plays on for, up to `limit`.
    int FramesUntilSilent(int limit = 40) {
        // Asks before running a frame, so a source that is already silent gives 0. The limit ends
        // the loop for a source that never stops, such as a looping one.
        for (int frames = 0; frames < limit; ++frames) {
            if (!m_Source->isPlaying()) return frames;
            RunFrames(1, kStep);
        }
        return limit;
    }

    // Not owned here: the component belongs to the "Speaker" object.
    AudioSource* m_Source = nullptr;
};

TEST_F(AudioSourceTest, ClipEndsWhenTheFrameClockHasRunThroughItsLength) {
    EXPECT_FALSE(m_Source->isPlaying());
    m_Source->Play();
    EXPECT_TRUE(m_Source->isPlaying());
    RunFrames(3, kStep);
    EXPECT_FLOAT_EQ(m_Source->time(), 0.75f);
    EXPECT_TRUE(m_Source->isPlaying());
    RunFrames(1, kStep);
    EXPECT_FALSE(m_Source->isPlaying());
    // After the end the position goes back to 0; it does not stay at the clip's length.
    EXPECT_EQ(m_Source->time(), 0);
}

TEST_F(AudioSourceTest, PitchDividesThePlayingTime) {
    const struct {
        float pitch;
        int frames;
    } cases[] = {{1, 4}, {2, 2}, {0.5f, 8}, {3, 2}};
    // A frame advances the clip by pitch * 0.25 seconds. At pitch 3 that is 0.75, so the second
    // frame passes the end and the count rounds up to 2.
    for (const auto& c : cases) {
        m_Source->SetPitch(c.pitch);
        m_Source->Play();
        EXPECT_EQ(FramesUntilSilent(), c.frames) << "pitch " << c.pitch;
    }
}

TEST_F(AudioSourceTest, PitchChangedWhilePlayingAppliesFromThen) {
    m_Source->Play();
    RunFrames(2, kStep);  // half of the clip at pitch 1
    m_Source->SetPitch(0.5f);
    // The position must not jump when the pitch changes. Multiplying all the time since Play by
    // the new pitch would give 0.25 here.
    EXPECT_FLOAT_EQ(m_Source->time(), 0.5f);
    EXPECT_EQ(FramesUntilSilent(), 4);  // the other half takes 1 second
}

TEST_F(AudioSourceTest, ClockIgnoresTheTimeScale) {
    // With a time scale of 0 scaled time stands still, so the clip can only end if the source
    // counts unscaled time.
    Time::SetTimeScale(0);
    m_Source->Play();
    EXPECT_EQ(FramesUntilSilent(), 4);
}

TEST_F(AudioSourceTest, PausedTimeDoesNotCount) {
    m_Source->Play();
    RunFrames(2, kStep);
    m_Source->Pause();
    EXPECT_FALSE(m_Source->isPlaying());
    // Three seconds pass, longer than the clip itself, yet the position stays at 0.5 and two
    // frames remain.
    RunFrames(12, kStep);
    EXPECT_FLOAT_EQ(m_Source->time(), 0.5f);
    m_Source->Pause();  // twice: no change
    m_Source->UnPause();
    EXPECT_TRUE(m_Source->isPlaying());
    EXPECT_EQ(FramesUntilSilent(), 2);
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnUntilStopped) {
    m_Source->SetLoop(true);
    m_Source->Play();
    RunFrames(9, kStep);
    EXPECT_TRUE(m_Source->isPlaying());
    // 9 * 0.25 = 2.25 seconds, so the clip is 0.25 into its third round.
    EXPECT_FLOAT_EQ(m_Source->time(), 0.25f);
    m_Source->Stop();
    EXPECT_FALSE(m_Source->isPlaying());
    EXPECT_EQ(m_Source->time(), 0);
}

TEST_F(AudioSourceTest, LoopSwitchedOffFinishesTheCurrentRound) {
    m_Source->SetLoop(true);
    m_Source->Play();
    RunFrames(5, kStep);  // 0.25 into the second round
    m_Source->SetLoop(false);
    // 1.25 seconds have been played in all, more than the clip's length. Finished rounds must be
    // dropped when looping ends, or the clip would stop at once instead of playing its last 0.75
    // seconds.
    EXPECT_FLOAT_EQ(m_Source->time(), 0.25f);
    EXPECT_EQ(FramesUntilSilent(), 3);
    m_Source->SetLoop(true);  // an ended clip does not come back
    EXPECT_FALSE(m_Source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClip) {
    m_Source->Play();
    RunFrames(3, kStep);
    m_Source->Play();
    EXPECT_EQ(m_Source->time(), 0);
    EXPECT_EQ(FramesUntilSilent(), 4);
}

TEST_F(AudioSourceTest, NewClipStopsTheOldOne) {
    m_Source->Play();
    m_Source->SetClip(MakeClip("Half", 0.5));
    // Setting a clip neither carries on the playing state nor starts the new clip; Play has to be
    // called again.
    EXPECT_FALSE(m_Source->isPlaying());
    m_Source->Play();
    EXPECT_EQ(FramesUntilSilent(), 2);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndShareStop) {
    m_Source->Play();
    RunFrames(2, kStep);
    m_Source->PlayOneShot(MakeClip("Two", 2.0));
    m_Source->PlayOneShot(MakeClip("Half", 0.5));
    EXPECT_FLOAT_EQ(m_Source->time(), 0.5f);  // the own clip goes on
    RunFrames(4, kStep);                      // own clip and the short shot are over
    EXPECT_EQ(m_Source->time(), 0);
    // isPlaying() covers one-shots too, while time() follows the own clip only. The two-second
    // shot has run for 1 second, so four more frames remain.
    EXPECT_TRUE(m_Source->isPlaying());
    EXPECT_EQ(FramesUntilSilent(), 4);

    m_Source->PlayOneShot(MakeClip("Two", 2.0));
    m_Source->Stop();
    EXPECT_FALSE(m_Source->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothing) {
    LogCapture log;
    m_Source->SetEnabled(false);
    m_Source->Play();
    m_Source->PlayOneShot(MakeClip("Half", 0.5));
    EXPECT_FALSE(m_Source->isPlaying());
    EXPECT_EQ(log.Texts(LogType::Warning), (std::vector<std::string>{
                                               "AudioSource.Play: Can not play a disabled audio source",
                                               "AudioSource.PlayOneShot: Can not play a disabled audio source",
                                           }));
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsTheSound) {
    // A looping clip does not end by itself, so the silence below can only come from disabling or
    // deactivating.
    m_Source->SetLoop(true);
    m_Source->Play();
    m_Source->SetEnabled(false);
    EXPECT_FALSE(m_Source->isPlaying());
    m_Source->SetEnabled(true);  // nothing starts by itself
    EXPECT_FALSE(m_Source->isPlaying());

    m_Source->Play();
    m_Source->gameObject()->SetActive(false);
    EXPECT_FALSE(m_Source->isPlaying());
}

TEST_F(AudioSourceTest, BadInputIsRefusedOrClamped) {
    LogCapture log;
    m_Source->SetClip(nullptr);
    m_Source->Play();
    m_Source->PlayOneShot(nullptr);
    // Refused values leave the setting as it was: pitch and volume still read 1 afterwards.
    m_Source->SetPitch(-1);
    m_Source->SetPitch(std::nanf(""));
    m_Source->SetVolume(std::nanf(""));
    EXPECT_EQ(m_Source->pitch(), 1);
    EXPECT_EQ(m_Source->volume(), 1);
    EXPECT_EQ(log.Texts(LogType::Warning), (std::vector<std::string>{
                                               "AudioSource.Play: \"Speaker\" has no clip",
                                               "PlayOneShot was called with a null AudioClip.",
                                               "AudioSource.pitch: \"Speaker\" refused the rate -1.000000 (0 to 3)",
                                               "AudioSource.pitch: \"Speaker\" refused the rate nan (0 to 3)",
                                               "AudioSource.volume: \"Speaker\" refused a volume that is not a number",
                                           }));
    // Values above the range are clamped and not refused: pitch 5 becomes 3, volume 2 becomes 1. A
    // volume below 0 is clamped as well, unlike a negative pitch.
    m_Source->SetPitch(5);
    m_Source->SetVolume(2);
    EXPECT_EQ(m_Source->pitch(), 3);
    EXPECT_EQ(m_Source->volume(), 1);
    m_Source->SetVolume(-2);
    EXPECT_EQ(m_Source->volume(), 0);
    m_Source->SetMute(true);
    EXPECT_TRUE(m_Source->mute());
}

}  // namespace
}  // namespace Engine
