/*
 * Plays a clip for a guide step and can complete the step when the clip ends. m_SoundID ties the
 * parts together: OnStart sets it, and the end callback and StopSound put it back to -1, which
 * stands for no sound to stop.
 */
#include "settings/guide/PlayAudioCommand.h"

#include "engine/core/Debug.h"
#include "framework/feedback/AudioManager.h"
#include "framework/tables/TDLanguage.h"
#include "settings/guide/GuideEventName.h"

namespace Nimbo {

void PlayAudioCommand::SetParam(const Engine::ObjectArray& pv) {
    if (pv.empty()) {
        Engine::Debug::LogWarning("PlayAudioCommand Init With Invalid Param.");
        return;
    }
    m_ClipName = GuideEventName::TextAt(pv, 0);
    // Without a second parameter the clip's end leaves the step running.
    m_IsFinishStep = pv.size() > 1 && GuideEventName::ReadFlag(pv[1]);
}

void PlayAudioCommand::OnStart() {
    // A repeated start must not leave the former clip playing under an id that is about to be
    // overwritten.
    StopSound();
    Engine::LifetimeToken::Watcher watch = m_Token.Watch();
    m_SoundID = VadevFramework::AudioManager::Instance().PlaySound(VadevFramework::TDLanguageTable::Get(m_ClipName),
                                                                   false, [this, watch](int) {
                                                                       // The callback holds a plain this, so it must check
                                                                       // the token before touching a member: the command
                                                                       // may be gone when the clip ends.
                                                                       if (watch.expired()) return;
                                                                       // Cleared before FinishStep, so a finish that
                                                                       // follows does not try to stop a clip that has
                                                                       // already ended.
                                                                       m_SoundID = -1;
                                                                       if (m_IsFinishStep) FinishStep();
                                                                   });
}

void PlayAudioCommand::OnFinish(bool) { StopSound(); }

void PlayAudioCommand::StopSound() {
    if (m_SoundID > 0) VadevFramework::AudioManager::Instance().Stop(m_SoundID);
    m_SoundID = -1;
}

}  // namespace Nimbo
