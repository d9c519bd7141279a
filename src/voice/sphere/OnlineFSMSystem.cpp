/*
 * Registers the sphere's states around one shared mesh player, starts the machine and translates
 * its plain integer ids back to StateID.
 */
#include "voice/sphere/OnlineFSMSystem.h"

#include <memory>

#include "voice/sphere/VoiceStates.h"

namespace Nimbo {

void OnlineFSMSystem::Init(VoiceMeshSequence* sequence) {
    m_Sequence = Engine::Ref<VoiceMeshSequence>(sequence);
    // Each state is given this machine and the same player, so the machine must outlive its
    // states.
    AddState(std::make_shared<DisableVoiceState>(*this, sequence));
    AddState(std::make_shared<DefaultVoiceState>(*this, sequence));
    AddState(std::make_shared<DefaultOnceVoiceState>(*this, sequence));
    AddState(std::make_shared<DefaultToLoadVoiceState>(*this, sequence));
    AddState(std::make_shared<LoadingVoiceState>(*this, sequence));
    AddState(std::make_shared<LoadingOnceVoiceState>(*this, sequence));
    AddState(std::make_shared<LoadToSpeakVoiceState>(*this, sequence));
    AddState(std::make_shared<SpeakingVoiceState>(*this, sequence));
    AddState(std::make_shared<SpeakingOnceVoiceState>(*this, sequence));
    AddState(std::make_shared<SpeakToDefaultVoiceState>(*this, sequence));
    // Comes last because the start state has to be registered before it can be entered.
    Start(static_cast<int>(StateID::Disable));
}

OnlineFSMSystem::StateID OnlineFSMSystem::CurrentStateID() const {
    // There is no current state until the machine has started, and NullStateID stands for that.
    return CurrentState() ? static_cast<StateID>(CurrentState()->State()) : StateID::NullStateID;
}

}  // namespace Nimbo
