/*
 * Drives the sphere's state machine by transitions and by running frames, and checks the state,
 * the mesh on show, the probe and the voice toast after each. A transition picks a range of meshes
 * and a playback type on the sequence. When a range played once comes to its end, the machine
 * moves on by itself, so a test only has to run frames to follow a chain of states. The fixture
 * wires filter, probe and sequence together before it hands the sequence to Init.
 */
#include "voice/sphere/OnlineFSMSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/Container.h"
#include "shell/registry/UIRegister.h"
#include "support/LogCapture.h"
#include "ui/manager/UIManager.h"
#include "voice/VoiceClasses.h"
#include "voice/VoiceTest.h"

namespace Nimbo {
namespace {

using State = OnlineFSMSystem::StateID;
using Trans = OnlineFSMSystem::Transition;

// The sphere's state machine over a sphere of 400 meshes with its probe,
// with the voice toast (view 28) registered; entries of view 28 are counted.
class OnlineFSMSystemTest : public NimboTest::VoiceTest {
protected:
    void SetUp() override {
        VoiceTest::SetUp();
        VoiceClasses::Provide();
        UIRegister::RegistAll();
        Engine::GameObject* object = Engine::GameObject::Create("AnimSequence");
        m_Filter = object->AddComponent<Engine::MeshFilter>();
        m_Probe = object->AddComponent<Engine::ReflectionProbe>();
        // Differs from the 0.65 used while speaking, so both the dimming and the return to the old
        // value can be seen.
        m_Probe->SetIntensity(2);
        m_Sequence = object->AddComponent<VoiceMeshSequence>();
        m_Sequence->SetMeshFilter(m_Filter);
        m_Sequence->SetRFProbe(m_Probe);
        m_Sequence->SetMeshCount(400);
        // Both delegates are added before Init, so view changes are recorded from the machine's
        // first state on. They capture this fixture and are removed again in TearDown.
        VadevFramework::UIManager::Instance().AddOnViewEnterStartEvent(m_OnEnter);
        VadevFramework::UIManager::Instance().AddOnViewQuitStartEvent(m_OnQuit);
        m_FSM.Init(m_Sequence);
    }
    void TearDown() override {
        VadevFramework::UIManager::Instance().RemoveOnViewEnterStartEvent(m_OnEnter);
        VadevFramework::UIManager::Instance().RemoveOnViewQuitStartEvent(m_OnQuit);
        VoiceTest::TearDown();
    }
    int Shown() const {
        const auto& meshes = m_Sequence->MeshArr();
        // Finds the filter's mesh in the sequence's array and gives its index, or -1 when the
        // array does not hold it.
        for (size_t i = 0; i < meshes.size(); ++i)
            if (meshes[i] == m_Filter->sharedMesh()) return static_cast<int>(i);
        return -1;
    }

    Engine::MeshFilter* m_Filter = nullptr;
    Engine::ReflectionProbe* m_Probe = nullptr;
    VoiceMeshSequence* m_Sequence = nullptr;
    OnlineFSMSystem m_FSM;
    std::vector<int> m_Entered;
    std::vector<int> m_Quit;
    VadevFramework::OnViewSwitchDelegate m_OnEnter{[this](int id) { m_Entered.push_back(id); }};
    VadevFramework::OnViewSwitchDelegate m_OnQuit{[this](int id) { m_Quit.push_back(id); }};
};

TEST_F(OnlineFSMSystemTest, StartsDisabledAndAcceptsOnlyDefault) {
    EXPECT_EQ(m_FSM.CurrentStateID(), State::Disable);
    EXPECT_FALSE(m_Sequence->Active()) << "the player stops";
    // Each of these leaves the machine where it is, without an error; Default is the one way out
    // tried here that works.
    for (Trans ignored : {Trans::Disable, Trans::Speaking, Trans::DefaultOnce, Trans::Loading}) {
        m_FSM.PerformTransition(ignored);
        EXPECT_EQ(m_FSM.CurrentStateID(), State::Disable);
    }
    m_FSM.PerformTransition(Trans::Default);
    EXPECT_EQ(m_FSM.CurrentStateID(), State::Default);
    EXPECT_TRUE(m_Sequence->Active());
    EXPECT_EQ(m_Sequence->Type(), VoicePlaybackType::Repeat);
    EXPECT_EQ(m_Sequence->StartIndex(), 0);
    EXPECT_EQ(m_Sequence->EndIndex(), 119);
    // Capturing starts just before the call, so the message found comes from this transition.
    NimboTest::LogCapture log;
    m_FSM.PerformTransition(Trans::NullTransition);
    EXPECT_TRUE(log.Contains("NullTransition is not allowed for a real transition."));
}

TEST_F(OnlineFSMSystemTest, SpeechEndRunsTheIdleCycleOutThenThinks) {
    m_FSM.PerformTransition(Trans::Default);
    RunFrames(60, 1.0f / 64);  // about 0.94 s into the idle loop
    m_FSM.PerformTransition(Trans::DefaultOnce);
    int frames = 0;
    // The limit of 200 frames, a little over 3 s, makes a state that does not end fail the test
    // instead of hanging it.
    while (m_FSM.CurrentStateID() == State::DefaultOnce && frames < 200) {
        RunFrames(1, 1.0f / 64);
        ++frames;
    }
    EXPECT_EQ(m_FSM.CurrentStateID(), State::DefaultToLoading) << "one range ends one state";
    EXPECT_EQ(Shown(), 119);
    // The clock stops at the length of the range: meshes 0 to 119 are 119 steps, and at 80 frames
    // a second 119 / 80 = 1.4875 s.
    EXPECT_FLOAT_EQ(m_Sequence->NormalizedTime(), 1.4875f);
    // Mesh 119 also begins the next range, so the clock carries over at 1.4875 s. That is beyond
    // the 0.5 s of 119 to 159, and one frame is enough to end the state on mesh 159.
    RunFrames(1, 1.0f / 64);
    EXPECT_EQ(m_FSM.CurrentStateID(), State::Loading) << "the kept time is past its 0.5 s";
    EXPECT_EQ(Shown(), 159);
    RunFrames(1, 1.0f / 64);
    // The clock goes on from 0.5 s, not from zero: 0.5 + 1/64 s at 20 frames a second is 10.3
    // steps, so mesh 159 + 10 is shown.
    EXPECT_EQ(Shown(), 169);
    RunFrames(60, 1.0f / 64);
    EXPECT_EQ(m_FSM.CurrentStateID(), State::Loading) << "the thinking loop holds";
}

TEST_F(OnlineFSMSystemTest, SpeakingDimsTheProbeAndOpensTheToastOnce) {
    m_FSM.PerformTransition(Trans::Default);
    m_FSM.PerformTransition(Trans::Speaking);
    EXPECT_EQ(m_FSM.CurrentStateID(), State::Speaking);
    EXPECT_FLOAT_EQ(m_Probe->intensity(), 0.65f);
    EXPECT_EQ(m_Sequence->FramePerSecond(), 40);
    // A repeated Speaking must not enter view 28 a second time, so the list of entries still has
    // one item.
    m_FSM.PerformTransition(Trans::Speaking);
    EXPECT_EQ(m_Entered, std::vector<int>{28}) << "speaking does not accept speaking";
    // Leaving the speaking state undoes what it did: the probe gets back the fixture's value of 2
    // and the toast is closed. Disable also stops the player.
    m_FSM.PerformTransition(Trans::Disable);
    EXPECT_FLOAT_EQ(m_Probe->intensity(), 2);
    EXPECT_EQ(m_Quit, std::vector<int>{28});
    EXPECT_FALSE(m_Sequence->Active());
}

TEST_F(OnlineFSMSystemTest, TheOnceStatesChainBackToTheIdleLoop) {
    m_FSM.PerformTransition(Trans::Default);
    m_FSM.PerformTransition(Trans::LoadingOnce);  // nobody else performs it
    std::vector<State> seen{m_FSM.CurrentStateID()};
    for (int i = 0; i < 600 && m_FSM.CurrentStateID() != State::Speaking; ++i) {
        RunFrames(1, 1.0f / 64);
        // Notes a state only when it differs from the last one, so the list is the path taken,
        // however many frames each state lasted. The check after every frame catches the short
        // states as well.
        if (seen.back() != m_FSM.CurrentStateID()) seen.push_back(m_FSM.CurrentStateID());
    }
    EXPECT_EQ(seen, (std::vector<State>{State::LoadingOnce, State::LoadingToSpeaking, State::Speaking}));
    m_FSM.PerformTransition(Trans::SpeakingOnce);
    // Starts a new path from the state just entered, so the second comparison does not include the
    // first chain.
    seen = {m_FSM.CurrentStateID()};
    for (int i = 0; i < 600 && m_FSM.CurrentStateID() != State::Default; ++i) {
        RunFrames(1, 1.0f / 64);
        if (seen.back() != m_FSM.CurrentStateID()) seen.push_back(m_FSM.CurrentStateID());
    }
    EXPECT_EQ(seen, (std::vector<State>{State::SpeakingOnce, State::SpeakingToDefault, State::Default}));
    // Nearly two seconds in the idle loop. If a once state still listened after it was left, it
    // would have time to push the machine on.
    RunFrames(120, 1.0f / 64);
    EXPECT_EQ(m_FSM.CurrentStateID(), State::Default) << "no listener of a left state remains";
}

}  // namespace
}  // namespace Nimbo
