/*
 * Plays ranges of meshes on a filter and checks which mesh is on show, where the clock stands and
 * when OnceFinish is sent. PlayFrame chooses the range by voice state, the playback type and the
 * rate; frames then advance the clock, and the clock and rate give the mesh. The clock can carry
 * over from one range to the next, so the order of PlayFrame calls within a test matters. Shown
 * and Watch turn the filter's mesh into an index, and m_Finished counts the events.
 */
#include "voice/sphere/VoiceMeshSequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/VoiceEventID.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Nimbo {
namespace {

// A sphere of 400 meshes on a mesh filter; OnceFinish is counted. Times are
// stepped in binary fractions so that ends are met exactly.
class VoiceMeshSequenceTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("AnimSequence");
        m_Filter = object->AddComponent<Engine::MeshFilter>();
        m_Mic = object->AddComponent<MicSampling>();
        m_Sequence = object->AddComponent<VoiceMeshSequence>();
        m_Sequence->SetMeshFilter(m_Filter);
        m_Sequence->SetMic(m_Mic);
        m_Sequence->SetMeshCount(400);
        // The handler is bound to this fixture, so TearDown has to unregister it before the
        // fixture goes away.
        m_Helper.Register(VadevFramework::VoiceEventID::OnceFinish,
                          VadevFramework::OnEvent::Bind<&VoiceMeshSequenceTest::OnOnceFinish>(this));
    }
    void TearDown() override {
        m_Helper.UnRegisterAll();
        EngineTest::TearDown();
    }
    void OnOnceFinish(int, const Engine::ObjectArray&) { ++m_Finished; }

    // The mesh on the filter, as its index in the array (-1: none of them).
    int Shown() const {
        const auto& meshes = m_Sequence->MeshArr();
        for (size_t i = 0; i < meshes.size(); ++i)
            if (meshes[i] == m_Filter->sharedMesh()) return static_cast<int>(i);
        return -1;
    }
    // The meshes shown over `frames` frames of `step` seconds.
    std::set<int> Watch(int frames, float step) {
        // A set drops order and repeats: it tells whether a mesh was on show after some frame, not
        // when or how often.
        std::set<int> seen;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, step);
            seen.insert(Shown());
        }
        return seen;
    }

    Engine::MeshFilter* m_Filter = nullptr;
    MicSampling* m_Mic = nullptr;
    VoiceMeshSequence* m_Sequence = nullptr;
    VadevFramework::EventRegisterHelper m_Helper{VadevFramework::EventSystemManager::Instance()};
    int m_Finished = 0;
};

TEST_F(VoiceMeshSequenceTest, OnceAt80FramesASecondOver40MeshesLastsHalfASecondAndFinishesOnce) {
    // The range is 119 to 159: 40 steps at 80 frames a second take 0.5 s, and 32 frames of 1/64 s
    // reach that time exactly.
    m_Sequence->PlayFrame(VoiceState::DefaultToLoading, VoicePlaybackType::Once, 80);
    const float step = 1.0f / 64;
    RunFrames(32, step);  // exactly 0.5 s: not past the end yet
    EXPECT_EQ(m_Finished, 0);
    EXPECT_EQ(Shown(), 159);
    // The end has to be passed, not just met: the last mesh is already on show at 0.5 s, but the
    // event comes with the 33rd frame.
    RunFrames(1, step);
    EXPECT_EQ(m_Finished, 1);
    EXPECT_EQ(Shown(), 159);
    // 33/64 s, about 0.516, have gone by, but the clock is set back to the length of the range.
    // The next range starts from this value if it holds the current mesh.
    EXPECT_FLOAT_EQ(m_Sequence->NormalizedTime(), 0.5f);
    // The type falls back to None at the end, so further frames cannot send the event again.
    EXPECT_EQ(m_Sequence->Type(), VoicePlaybackType::None);
    RunFrames(30, step);
    EXPECT_EQ(m_Finished, 1) << "the range ends once";
    EXPECT_EQ(Shown(), 159);
}

TEST_F(VoiceMeshSequenceTest, RepeatNeverShowsItsEndAndPingPongShowsBoth) {
    m_Sequence->PlayFrame(VoiceState::LoadingToSpeaking, VoicePlaybackType::Repeat, 80);  // 259..279, 0.25 s
    // Half a second, which is two rounds of the loop. A frame moves 80 / 128 = 0.625 of a step, so
    // no mesh is jumped over, and the absence of 279 means that the loop really leaves it out.
    std::set<int> loop = Watch(64, 1.0f / 128);
    EXPECT_TRUE(loop.contains(259));
    EXPECT_TRUE(loop.contains(278));
    EXPECT_FALSE(loop.contains(279));

    m_Sequence->PlayFrame(VoiceState::LoadingToSpeaking, VoicePlaybackType::PingPong, 80);
    // The same half second is one way there and back, 0.25 s each, so both ends come up.
    std::set<int> pingPong = Watch(64, 1.0f / 128);
    EXPECT_TRUE(pingPong.contains(259));
    EXPECT_TRUE(pingPong.contains(279));
    // Neither looping type has an end, so neither sends the event.
    EXPECT_EQ(m_Finished, 0);
}

TEST_F(VoiceMeshSequenceTest, ARangeHoldingTheCurrentMeshCarriesOnFromItsTime) {
    m_Sequence->PlayFrame(VoiceState::Default, VoicePlaybackType::Once, 80);  // 0..119, 1.4875 s
    // 100 frames are 1.5625 s, past the 1.4875 s of the range, so the clock is held at 1.4875.
    RunFrames(100, 1.0f / 64);
    EXPECT_EQ(m_Finished, 1);
    EXPECT_EQ(Shown(), 119);
    EXPECT_FLOAT_EQ(m_Sequence->NormalizedTime(), 1.4875f);

    // Mesh 119 is the last of the old range and the first of this one, so the clock stays at
    // 1.4875 s instead of starting over.
    m_Sequence->PlayFrame(VoiceState::DefaultToLoading, VoicePlaybackType::Once, 80);
    RunFrames(1, 1.0f / 64);
    EXPECT_EQ(m_Finished, 2) << "its 0.5 s are already past: it ends in its first frame";
    EXPECT_EQ(Shown(), 159);

    // Mesh 159 is shared in the same way, and the clock now stands at 0.5 s. One frame later it is
    // about 0.516 s, which at this rate is 10 whole steps from 159.
    m_Sequence->PlayFrame(VoiceState::Loading, VoicePlaybackType::Repeat, 20);
    RunFrames(1, 1.0f / 64);
    EXPECT_EQ(Shown(), 169) << "0.5 s in at 20 frames a second";

    // Mesh 169 lies outside this range, so the clock starts again: 1/64 s at 40 frames a second is
    // less than one step.
    m_Sequence->PlayFrame(VoiceState::Speaking, VoicePlaybackType::Repeat, 40);
    RunFrames(1, 1.0f / 64);
    EXPECT_EQ(Shown(), 279) << "a range without the current mesh starts at its first";
}

TEST_F(VoiceMeshSequenceTest, TheMicrophoneSpeedsUpOnlyTheIdleLoop) {
    // At this volume the idle loop's rate rises from the 20 passed in to 35, while the loading
    // range keeps its 20. The volume is set before PlayFrame, and the rate is read without a frame
    // in between.
    m_Mic->SetVolume(0.5f);
    m_Sequence->PlayFrame(VoiceState::Default, VoicePlaybackType::Repeat, 20);
    EXPECT_FLOAT_EQ(m_Sequence->FramePerSecond(), 35);
    m_Sequence->PlayFrame(VoiceState::Loading, VoicePlaybackType::Repeat, 20);
    EXPECT_FLOAT_EQ(m_Sequence->FramePerSecond(), 20);
}

TEST_F(VoiceMeshSequenceTest, NoneStopsThePlayerAndLeavesTheLastMesh) {
    m_Sequence->PlayFrame(VoiceState::Default, VoicePlaybackType::Repeat, 20);
    // Moves the loop on from its first mesh, so that a stop which went back to the start would
    // show as a difference from last.
    RunFrames(10, 1.0f / 32);
    const int last = Shown();
    m_Sequence->PlayFrame(VoiceState::None, VoicePlaybackType::None, 20);
    EXPECT_FALSE(m_Sequence->Active());
    RunFrames(10, 1.0f / 32);
    EXPECT_EQ(Shown(), last);
    EXPECT_EQ(m_Sequence->StartIndex(), 0) << "the range is kept";
}

TEST_F(VoiceMeshSequenceTest, EmptyRangesNoRateAndMissingMeshesAreSafe) {
    // A range of one mesh played once ends at once on it.
    m_Sequence->PlayFrame(VoiceState::Loading, VoicePlaybackType::Once, 80);
    // Replaces the range that PlayFrame has just chosen with a single mesh. Its length is 0 s, so
    // the first frame is already past the end and the clock is held at 0.
    m_Sequence->SetIndex(200, 200);
    RunFrames(1, 1.0f / 64);
    EXPECT_EQ(Shown(), 200);
    EXPECT_EQ(m_Finished, 1);
    EXPECT_FLOAT_EQ(m_Sequence->NormalizedTime(), 0);

    // No rate: the player holds its mesh and its time stays finite.
    m_Sequence->PlayFrame(VoiceState::Loading, VoicePlaybackType::Repeat, 0);
    RunFrames(5, 1.0f / 64);
    EXPECT_EQ(Shown(), 200) << "the mesh on show stays";
    m_Sequence->PlayFrame(VoiceState::Loading, VoicePlaybackType::Once, 0);
    RunFrames(5, 1.0f / 64);
    EXPECT_EQ(m_Finished, 1) << "a once range without a rate never ends";
    EXPECT_TRUE(std::isfinite(m_Sequence->NormalizedTime()));

    // A sphere with fewer meshes than the ranges: nothing new shown, one log line.
    m_Sequence->SetMeshCount(100);
    NimboTest::LogCapture log;
    // This range begins at 279, while the array now ends at 99, so no index in it has a mesh.
    m_Sequence->PlayFrame(VoiceState::Speaking, VoicePlaybackType::Repeat, 40);
    RunFrames(5, 1.0f / 64);
    EXPECT_EQ(Shown(), -1) << "the filter keeps its mesh, which is no longer in the array";
    // Five frames ask for a missing mesh, but the log has one line and not one per frame.
    EXPECT_EQ(log.Count("VoiceMeshSequence: no mesh"), 1u);
    // The index still follows the range, although there is nothing to show for it.
    EXPECT_GE(m_Sequence->CurrentIndex(), 279);
}

}  // namespace
}  // namespace Nimbo
