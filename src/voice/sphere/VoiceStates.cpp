/*
 * Builds the sphere's voice states and the transitions each one accepts, and drives the shared
 * mesh sequence as they are entered and left. Looping states start a repeating range and wait for
 * a transition performed from elsewhere; play-once states also listen for the end of their range
 * and then ask the owning machine for the next state. A full round runs from Default through
 * loading and speaking back to Default, with short play-once ranges bridging the loops. The
 * sequence is fetched anew at each use and may be null, in which case the state still becomes
 * current but plays nothing.
 */
#include "voice/sphere/VoiceStates.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/OnEvent.h"
#include "framework/events/ids/VoiceEventID.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::VoiceEventID;

// Playback rates passed to PlayFrame. A 40-frame range would last 2 seconds at 20, 1 second at 40
// and half a second at 80, so the play-once ranges hurry the sphere towards its next loop.
constexpr float kLoopRate = 20;
constexpr float kOnceRate = 80;
constexpr float kSpeakingRate = 40;

}  // namespace

VoiceStateBase::VoiceStateBase(OnlineFSMSystem& owner, StateID id, VoiceMeshSequence* sequence)
    : FSMState(owner), m_Sequence(sequence), m_Owner(owner) {
    // The base machine works with plain ints, so the id is cast here just as AddTransition casts
    // its arguments; both must use the same enum values for a transition to find its state.
    stateID = static_cast<int>(id);
}

OnceVoiceState::OnceVoiceState(OnlineFSMSystem& owner, StateID id, VoiceMeshSequence* sequence, VoiceState range,
                               Transition next)
    : VoiceStateBase(owner, id, sequence), m_Range(range), m_Next(next) {}

// The range starts before the listener is registered, so a finish event that reaches the new
// listener at once finds the sequence already playing. With no sequence the listener is still
// registered, but the handler never moves on, and the state waits for a transition from elsewhere.
void OnceVoiceState::DoBeforeEntering() {
    if (VoiceMeshSequence* sequence = m_Sequence.Get())
        sequence->PlayFrame(m_Range, VoicePlaybackType::Once, kOnceRate);
    m_Listeners.Register(VoiceEventID::OnceFinish, OnEvent::Bind<&OnceVoiceState::OnOnceFinish>(this));
}

void OnceVoiceState::DoBeforeLeaving() {
    // The delegate is built again from the same method and object as on entry, because that pair
    // is what identifies the listener to remove.
    m_Listeners.UnRegister(VoiceEventID::OnceFinish, OnEvent::Bind<&OnceVoiceState::OnOnceFinish>(this));
}

void OnceVoiceState::OnOnceFinish(int, const Engine::ObjectArray&) {
    const VoiceMeshSequence* sequence = m_Sequence.Get();
    // The sequence has to report None by the time it sends OnceFinish; if it still reported Once,
    // this state would take its own finish for an early one and stay.
    if (!sequence || sequence->Type() != VoicePlaybackType::None) return;  // the range still plays
    // The next state is entered inside this event call, so nothing that belongs to this state
    // should run after it. The derived constructor must have added m_Next to its transitions.
    m_Owner.PerformTransition(m_Next);
}

DisableVoiceState::DisableVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence)
    : VoiceStateBase(owner, StateID::Disable, sequence) {
    // Default is the sole way out, so a disabled sphere has to pass through its idle loop before
    // it can load or speak.
    AddTransition(Transition::Default, StateID::Default);
}

void DisableVoiceState::DoBeforeEntering() {
    if (VoiceMeshSequence* sequence = m_Sequence.Get())
        sequence->PlayFrame(VoiceState::None, VoicePlaybackType::None, kLoopRate);
}

DefaultVoiceState::DefaultVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence)
    : VoiceStateBase(owner, StateID::Default, sequence) {
    // DefaultOnce starts the gradual route to loading: DefaultOnce, then DefaultToLoading, then
    // Loading. LoadingOnce and Speaking are shortcuts that skip those ranges.
    AddTransition(Transition::DefaultOnce, StateID::DefaultOnce);
    AddTransition(Transition::Disable, StateID::Disable);
    AddTransition(Transition::LoadingOnce, StateID::LoadingOnce);
    AddTransition(Transition::Speaking, StateID::Speaking);
}

void DefaultVoiceState::DoBeforeEntering() {
    if (VoiceMeshSequence* sequence = m_Sequence.Get())
        sequence->PlayFrame(VoiceState::Default, VoicePlaybackType::Repeat, kLoopRate);
}

DefaultOnceVoiceState::DefaultOnceVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence)
    : OnceVoiceState(owner, StateID::DefaultOnce, sequence, VoiceState::Default, Transition::DefaultToLoading) {
    // This is the transition handed to the base constructor as m_Next; the two must stay in step.
    // The others let a request cut the range short.
    AddTransition(Transition::DefaultToLoading, StateID::DefaultToLoading);
    AddTransition(Transition::Disable, StateID::Disable);
    AddTransition(Transition::LoadingOnce, StateID::LoadingOnce);
    AddTransition(Transition::Speaking, StateID::Speaking);
}

DefaultToLoadVoiceState::DefaultToLoadVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence)
    : OnceVoiceState(owner, StateID::DefaultToLoading, sequence, VoiceState::DefaultToLoading, Transition::Loading) {
    // Default is accepted here, though not in DefaultOnce, so loading can be called off while the
    // bridging range plays.
    AddTransition(Transition::Default, StateID::Default);
    AddTransition(Transition::Loading, StateID::Loading);
    AddTransition(Transition::Disable, StateID::Disable);
    AddTransition(Transition::LoadingOnce, StateID::LoadingOnce);
    AddTransition(Transition::Speaking, StateID::Speaking);
}

LoadingVoiceState::LoadingVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence)
    : VoiceStateBase(owner, StateID::Loading, sequence) {
    AddTransition(Transition::Default, StateID::Default);
    // LoadingOnce leads to speech through one more loading pass and a bridging range; Speaking
    // below jumps there directly.
    AddTransition(Transition::LoadingOnce, StateID::LoadingOnce);
    AddTransition(Transition::Disable, StateID::Disable);
    AddTransition(Transition::Speaking, StateID::Speaking);
}

void LoadingVoiceState::DoBeforeEntering() {
    if (VoiceMeshSequence* sequence = m_Sequence.Get())
        sequence->PlayFrame(VoiceState::Loading, VoicePlaybackType::Repeat, kLoopRate);
}

LoadingOnceVoiceState::LoadingOnceVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence)
    : OnceVoiceState(owner, StateID::LoadingOnce, sequence, VoiceState::Loading, Transition::LoadingToSpeaking) {
    // No Default entry here: once this pass has begun, the way back to idle is through
    // LoadingToSpeaking, Speaking or Disable.
    AddTransition(Transition::LoadingToSpeaking, StateID::LoadingToSpeaking);
    AddTransition(Transition::Disable, StateID::Disable);
    AddTransition(Transition::Speaking, StateID::Speaking);
}

LoadToSpeakVoiceState::LoadToSpeakVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence)
    : OnceVoiceState(owner, StateID::LoadingToSpeaking, sequence, VoiceState::LoadingToSpeaking, Transition::Speaking) {
    AddTransition(Transition::Default, StateID::Default);
    AddTransition(Transition::Speaking, StateID::Speaking);
    AddTransition(Transition::Disable, StateID::Disable);
}

SpeakingVoiceState::SpeakingVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence)
    : VoiceStateBase(owner, StateID::Speaking, sequence) {
    AddTransition(Transition::Default, StateID::Default);
    // SpeakingOnce ends speech gradually, while Default cuts straight to the idle loop. No loading
    // state can be reached directly from here.
    AddTransition(Transition::SpeakingOnce, StateID::SpeakingOnce);
    AddTransition(Transition::Disable, StateID::Disable);
}

void SpeakingVoiceState::DoBeforeEntering() {
    if (VoiceMeshSequence* sequence = m_Sequence.Get()) {
        // The probe is optional and checked apart from the sequence, so a sphere without one still
        // plays its range.
        if (Engine::ReflectionProbe* probe = sequence->RFProbe()) probe->SetIntensity(kSpeakingIntensity);
        sequence->PlayFrame(VoiceState::Speaking, VoicePlaybackType::Repeat, kSpeakingRate);
    }
    // Opened outside the sequence check, as it is quit on leaving, so the two calls stay paired
    // even if the sequence disappears in between.
    VadevFramework::UIManager::Instance().Enter(kToastView, VadevFramework::EnterOptions::None);
}

void SpeakingVoiceState::DoBeforeLeaving() {
    // The probe gets a fixed rest value rather than the one it had on entry. This also happens on
    // the way to SpeakingOnce, so the closing ranges play with the probe already at rest and the
    // toast gone.
    if (VoiceMeshSequence* sequence = m_Sequence.Get())
        if (Engine::ReflectionProbe* probe = sequence->RFProbe()) probe->SetIntensity(kRestIntensity);
    VadevFramework::UIManager::Instance().Quit(kToastView, VadevFramework::QuitOptions::None);
}

SpeakingOnceVoiceState::SpeakingOnceVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence)
    : OnceVoiceState(owner, StateID::SpeakingOnce, sequence, VoiceState::Speaking, Transition::SpeakingToDefault) {
    AddTransition(Transition::SpeakingToDefault, StateID::SpeakingToDefault);
    AddTransition(Transition::Disable, StateID::Disable);
}

SpeakToDefaultVoiceState::SpeakToDefaultVoiceState(OnlineFSMSystem& owner, VoiceMeshSequence* sequence)
    : OnceVoiceState(owner, StateID::SpeakingToDefault, sequence, VoiceState::SpeakingToDefault, Transition::Default) {
    // Closes the round by returning to the idle loop. Speaking is not accepted in this range, so
    // new speech has to wait until Default is current.
    AddTransition(Transition::Default, StateID::Default);
    AddTransition(Transition::Disable, StateID::Disable);
}

}  // namespace Nimbo
