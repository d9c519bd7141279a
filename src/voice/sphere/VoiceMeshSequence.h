#pragma once

#include <memory>
#include <vector>

#include "engine/base/EnumReflection.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/ReflectionProbe.h"
#include "voice/sphere/MicSampling.h"

namespace Nimbo {

// The six sequences of the sphere's mesh array, each an index range:
// Default 0–119, DefaultToLoading 119–159, Loading 159–259,
// LoadingToSpeaking 259–279, Speaking 279–379, SpeakingToDefault 379–399.
// None stops the player.
NIMBO_ENUM(VoiceState, int, None = 0, Default, DefaultToLoading, Loading, LoadingToSpeaking, Speaking,
           SpeakingToDefault)
// How a range plays: hold, loop, once (then OnceFinish), back and forth.
NIMBO_ENUM(VoicePlaybackType, int, None = 0, Repeat, Once, PingPong)

// Animates the assistant's sphere by showing one pre-built mesh of its
// array per frame on its mesh filter. PlayFrame picks the range, the
// playback type and the nominal frame rate; UpdatePlayback (every frame)
// advances the time in the range and shows the mesh at it. The time is kept
// across PlayFrame, so a new range that holds the current mesh carries on
// from the current time, and one that does not starts at its first mesh.
// A play-once range ends on its end mesh and sends VoiceEventID.OnceFinish
// inside that frame's step.
//
// The effective frame rate is the nominal one plus 30 × the microphone
// level while the Default range plays. A range of one mesh (start equal to
// end) shows that mesh and a play-once range of it ends at once; while the
// effective rate is not above 0 the player holds its mesh. An index beyond
// the meshes the sphere has shows nothing new and is logged once for each
// PlayFrame. The per-frame step allocates nothing. Main thread only.
class VoiceMeshSequence : public Engine::MonoBehaviour {
public:
    static constexpr float kMicRateFactor = 30;

    VoiceMeshSequence() = default;

    void PlayFrame(VoiceState state, VoicePlaybackType type, float speed);
    void SetIndex(int startIndex, int endIndex);
    void ActiveVoice() { m_Active = true; }
    void DisableVoice() { m_Active = false; }
    float FramePerSecond() const;
    Engine::ReflectionProbe* RFProbe() const { return m_RfProbe.Get(); }
    void UpdatePlayback();

    VoiceState State() const { return m_VoiceState; }
    VoicePlaybackType Type() const { return m_Type; }
    bool Active() const { return m_Active; }
    int CurrentIndex() const { return m_CurrentIndex; }
    int StartIndex() const { return m_StartIndex; }
    int EndIndex() const { return m_EndIndex; }
    float NormalizedTime() const { return m_NormalizedTime; }
    bool UseTimeScale() const { return m_UseTimeScale; }
    void SetUseTimeScale(bool use) { m_UseTimeScale = use; }

    Engine::MeshFilter* MeshFilter() const { return m_MeshFilter.Get(); }
    void SetMeshFilter(Engine::MeshFilter* filter) { m_MeshFilter = Engine::Ref<Engine::MeshFilter>(filter); }
    MicSampling* Mic() const { return m_Mic.Get(); }
    void SetMic(MicSampling* mic) { m_Mic = Engine::Ref<MicSampling>(mic); }
    void SetRFProbe(Engine::ReflectionProbe* probe) { m_RfProbe = Engine::Ref<Engine::ReflectionProbe>(probe); }
    const std::vector<std::shared_ptr<Engine::Mesh>>& MeshArr() const { return m_MeshArr; }
    void SetMeshArr(std::vector<std::shared_ptr<Engine::Mesh>> meshes) { m_MeshArr = std::move(meshes); }
    // Fills the array with `count` distinct empty meshes: the stand-in for
    // the sphere's pre-built frames.
    void SetMeshCount(int count);

protected:
    void Update() override { UpdatePlayback(); }

private:
    Engine::Ref<Engine::MeshFilter> m_MeshFilter;
    Engine::Ref<MicSampling> m_Mic;
    Engine::Ref<Engine::ReflectionProbe> m_RfProbe;
    VoiceState m_VoiceState = VoiceState::None;
    float m_FramePerSecond = 30;
    bool m_UseTimeScale = true;
    std::vector<std::shared_ptr<Engine::Mesh>> m_MeshArr;
    float m_NormalizedTime = 0;
    VoicePlaybackType m_Type = VoicePlaybackType::None;
    int m_CurrentIndex = 0;
    bool m_Active = true;
    int m_StartIndex = 0;
    int m_EndIndex = 0;
    float m_TimeDirection = 1;
    bool m_OnceFinish = false;
    bool m_MissingMeshLogged = false;
};

}  // namespace Nimbo
