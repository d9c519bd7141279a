/*
 * Turns elapsed time into a mesh index. PlayFrame only stores the range, type and rate and clears
 * the flags of the previous play; the mesh changes in the next UpdatePlayback. That step brings
 * the index into the range, advances the time, converts it to an index, sets the mesh and sends
 * the end event last. m_NormalizedTime counts seconds within the range, not a fraction from 0 to
 * 1.
 */
#include "voice/sphere/VoiceMeshSequence.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/VoiceEventID.h"

namespace Nimbo {

void VoiceMeshSequence::PlayFrame(VoiceState state, VoicePlaybackType type, float speed) {
    m_FramePerSecond = speed;
    m_VoiceState = state;
    m_Type = type;
    m_OnceFinish = false;
    m_MissingMeshLogged = false;
    switch (state) {
        case VoiceState::None: DisableVoice(); break;
        case VoiceState::Default:
            // Default is the one state here that switches the player back on. After None, another
            // range only sets its indices and the mesh stays still until the player is activated.
            ActiveVoice();
            SetIndex(0, 119);
            break;
        case VoiceState::DefaultToLoading: SetIndex(119, 159); break;
        case VoiceState::Loading: SetIndex(159, 259); break;
        case VoiceState::LoadingToSpeaking: SetIndex(259, 279); break;
        case VoiceState::Speaking: SetIndex(279, 379); break;
        case VoiceState::SpeakingToDefault: SetIndex(379, 399); break;
    }
}

void VoiceMeshSequence::SetIndex(int startIndex, int endIndex) {
    m_StartIndex = startIndex;
    m_EndIndex = endIndex;
}

float VoiceMeshSequence::FramePerSecond() const {
    if (m_VoiceState != VoiceState::Default) return m_FramePerSecond;
    const MicSampling* mic = m_Mic.Get();
    // With a nominal rate of 30 and a level of 0.5 this gives 30 + 30 × 0.5 = 45; without a
    // microphone it stays 30.
    return m_FramePerSecond + kMicRateFactor * (mic ? mic->Volume() : 0.0f);
}

void VoiceMeshSequence::SetMeshCount(int count) {
    m_MeshArr.clear();
    for (int i = 0; i < count; ++i) m_MeshArr.push_back(std::make_shared<Engine::Mesh>());
}

void VoiceMeshSequence::UpdatePlayback() {
    if (!m_Active) return;
    // Going from mesh 50 of Default to Speaking, 50 lies below 279, so playback restarts at 279
    // with time 0.
    if (m_CurrentIndex < m_StartIndex || m_CurrentIndex > m_EndIndex) {
        m_CurrentIndex = m_StartIndex;
        m_NormalizedTime = 0;
    }
    const float fps = FramePerSecond();
    const int length = m_EndIndex - m_StartIndex;
    if (fps <= 0 && length > 0) return;  // no rate: hold the mesh on show
    // Loading has 259 - 159 = 100 steps, which at 30 per second last about 3.33 s. A range of
    // length 0 gets duration 0 without dividing by the rate.
    const float duration = length > 0 ? static_cast<float>(length) / fps : 0.0f;
    const float dt = m_UseTimeScale ? Engine::Time::deltaTime() : Engine::Time::unscaledDeltaTime();

    switch (m_Type) {
        case VoicePlaybackType::Repeat:
            m_NormalizedTime = duration > 0 ? std::fmod(m_NormalizedTime + dt, duration) : 0.0f;
            // fmod keeps the sign of its first operand, so a negative time is lifted back into the
            // range.
            if (m_NormalizedTime < 0) m_NormalizedTime += duration;
            break;
        case VoicePlaybackType::Once:
            m_NormalizedTime += dt;
            if (m_NormalizedTime > duration || duration <= 0) {
                // Switching to None makes the end count once, and setting the time to the full
                // duration makes the index below come out as the end mesh.
                m_Type = VoicePlaybackType::None;
                m_NormalizedTime = duration;
                m_OnceFinish = true;
            }
            break;
        case VoicePlaybackType::PingPong:
            m_NormalizedTime += dt * m_TimeDirection;
            if (m_NormalizedTime > duration) {
                // The overshoot is reflected: with a duration of 2 s, a time of 2.1 becomes 1.9
                // and then runs backwards.
                m_NormalizedTime = duration - (m_NormalizedTime - duration);
                m_TimeDirection = -1;
            } else if (m_NormalizedTime < 0) {
                m_NormalizedTime = -m_NormalizedTime;
                m_TimeDirection = 1;
            }
            break;
        case VoicePlaybackType::None: break;
    }

    int index = m_StartIndex;
    if (duration > 0) {
        // The fraction is cut down to a whole step: halfway through Speaking the index is 279 +
        // 0.5 × 100 = 329.
        index += static_cast<int>(m_NormalizedTime / duration * static_cast<float>(length));
        // A loop never reaches its end mesh, whatever the rounding.
        const int last = m_Type == VoicePlaybackType::Repeat ? m_EndIndex - 1 : m_EndIndex;
        if (index > last) index = last;
        if (index < m_StartIndex) index = m_StartIndex;
    }
    m_CurrentIndex = index;
    if (index >= 0 && static_cast<size_t>(index) < m_MeshArr.size()) {
        if (Engine::MeshFilter* filter = m_MeshFilter.Get()) filter->SetSharedMesh(m_MeshArr[index]);
    } else if (!m_MissingMeshLogged) {
        m_MissingMeshLogged = true;
        Engine::Debug::LogError("VoiceMeshSequence: no mesh " + std::to_string(index) + " (the sphere has " +
                                std::to_string(m_MeshArr.size()) + ")");
    }

    // Sent after all other work, with the flag already cleared, because a listener may call
    // PlayFrame from inside Send; nothing afterwards overwrites the range it picks.
    if (m_OnceFinish) {
        m_OnceFinish = false;
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::VoiceEventID::OnceFinish);
    }
}

}  // namespace Nimbo
