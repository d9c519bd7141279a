#pragma once

#include "engine/base/Value.h"
#include "engine/core/Object.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/fsm/FSMState.h"
#include "voice/sphere/OnlineFSMSystem.h"
#include "voice/sphere/VoiceMeshSequence.h"

namespace Nimbo {

// The ten states of the sphere's state machine. Entering a state starts its
// range on the mesh sequence (state, playback, frames a second):
//
// | State | Plays | Moves on by itself | Accepts |
// |---|---|---|---|
// | DisableVoiceState | None (stops) | – | Default |
// | DefaultVoiceState | Default, Repeat, 20 | – | DefaultOnce, Disable, LoadingOnce, Speaking |
// | DefaultOnceVoiceState | Default, Once, 80 | DefaultToLoading | DefaultToLoading, Disable, LoadingOnce, Speaking |
// | DefaultToLoadVoiceState | DefaultToLoading, Once, 80 | Loading | Default, Loading, Disable, LoadingOnce, Speaking |
// | LoadingVoiceState | Loading, Repeat, 20 | – | Default, LoadingOnce, Disable, Speaking |
// | LoadingOnceVoiceState | Loading, Once, 80 | LoadingToSpeaking | LoadingToSpeaking, Disable, Speaking |
// | LoadToSpeakVoiceState | LoadingToSpeaking, Once, 80 | Speaking | Default, Speaking, Disable |
// | SpeakingVoiceState | Speaking, Repeat, 40 | – | Default, SpeakingOnce, Disable |
// | SpeakingOnceVoiceState | Speaking, Once, 80 | SpeakingToDefault | SpeakingToDefault, Disable |
// | SpeakToDefaultVoiceState | SpeakingToDefault, Once, 80 | Default | Default, Disable |
//
// A play-once state listens to VoiceEventID.OnceFinish while it is current
// and moves on when its range has ended. The bus also calls a listener
// registered during the send that made the state current (the previous
// state's OnceFinish); the sequence is then still playing the new range,
// and that call is ignored. The speaking state dims the sphere's reflection
// probe to 0.65 and opens the voice toast (view 28) while it is current,
// then sets the probe back to 2 and quits the toast. Main thread only.
class VoiceStateBase : public VadevFramework::FSMState {
public:
    using Transition = OnlineFSMSystem::Transition;
    using StateID = OnlineFSMSystem::StateID;

    VoiceStateBase(OnlineFSMSystem& owner, StateID id, VoiceMeshSequence* sequence);

    void Act() override {}
    void Reason() override {}
    void AddTransition(Transition trans, StateID id) {
        FSMState::AddTransition(static_cast<int>(trans), static_cast<int>(id));
    }

protected:
    Engine::Ref<VoiceMeshSequence> m_Sequence;
    OnlineFSMSystem& m_Owner;
};

// A state that plays its range once and then performs m_Next.
class OnceVoiceState : public VoiceStateBase {
public:
    OnceVoiceState(OnlineFSMSystem& owner, StateID id, VoiceMeshSequence* sequence, VoiceState range, Transition next);

    void DoBeforeEntering() override;
    void DoBeforeLeaving() override;

private:
    void OnOnceFinish(int key, const Engine::ObjectArray& param);

    VoiceState m_Range;
    Transition m_Next;
    // A machine torn down while this state is current leaves no listener behind.
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

class DisableVoiceState : public VoiceStateBase {
public:
    DisableVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence);
    void DoBeforeEntering() override;
};

class DefaultVoiceState : public VoiceStateBase {
public:
    DefaultVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence);
    void DoBeforeEntering() override;
};

class DefaultOnceVoiceState : public OnceVoiceState {
public:
    DefaultOnceVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence);
};

class DefaultToLoadVoiceState : public OnceVoiceState {
public:
    DefaultToLoadVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence);
};

class LoadingVoiceState : public VoiceStateBase {
public:
    LoadingVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence);
    void DoBeforeEntering() override;
};

class LoadingOnceVoiceState : public OnceVoiceState {
public:
    LoadingOnceVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence);
};

class LoadToSpeakVoiceState : public OnceVoiceState {
public:
    LoadToSpeakVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence);
};

class SpeakingVoiceState : public VoiceStateBase {
public:
    static constexpr int kToastView = 28;
    static constexpr float kSpeakingIntensity = 0.65f;
    static constexpr float kRestIntensity = 2;

    SpeakingVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence);
    void DoBeforeEntering() override;
    void DoBeforeLeaving() override;
};

class SpeakingOnceVoiceState : public OnceVoiceState {
public:
    SpeakingOnceVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence);
};

class SpeakToDefaultVoiceState : public OnceVoiceState {
public:
    SpeakToDefaultVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence);
};

}  // namespace Nimbo
