#pragma once

#include "engine/core/Object.h"
#include "framework/fsm/FSMSystem.h"
#include "voice/sphere/VoiceMeshSequence.h"

namespace Nimbo {

// The state machine of the assistant's sphere: which mesh range plays,
// decided by the assistant panel's transitions (Disable, Default,
// DefaultOnce, Speaking) and by the play-once states, which move on when
// their range has ended. States and transitions share their names and
// values; each transition leads to the state of its value. The states are
// listed with their ranges and transitions in VoiceStates.h.
//
// Init is called once, by the panel, when its template has loaded; it
// builds the ten states and starts in Disable (the player stops). Owned by
// the panel for the life of the process. Main thread only.
class OnlineFSMSystem : public VadevFramework::FSMSystem {
public:
    enum class StateID : int {
        NullStateID = 0,
        Disable,
        Default,
        DefaultOnce,
        DefaultToLoading,
        Loading,
        LoadingOnce,
        LoadingToSpeaking,
        Speaking,
        SpeakingOnce,
        SpeakingToDefault
    };
    enum class Transition : int {
        NullTransition = 0,
        Disable,
        Default,
        DefaultOnce,
        DefaultToLoading,
        Loading,
        LoadingOnce,
        LoadingToSpeaking,
        Speaking,
        SpeakingOnce,
        SpeakingToDefault
    };

    void Init(VoiceMeshSequence* sequence);
    void PerformTransition(Transition trans) { FSMSystem::PerformTransition(static_cast<int>(trans)); }
    using FSMSystem::PerformTransition;

    VoiceMeshSequence* Sequence() const { return m_Sequence.Get(); }
    StateID CurrentStateID() const;

private:
    Engine::Ref<VoiceMeshSequence> m_Sequence;
};

}  // namespace Nimbo
