#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/pools/ICacheAble.h"
#include "framework/tasks/Timer.h"

namespace VadevFramework {

// One playing sound of the audio manager: an audio source (added to the
// manager's object the first time, then kept across pooling), the clip and
// the real-time timer item that stands for the clip's end (the clip's length
// plus 0.2 seconds; the audio engine is never asked). Units come from
// ObjectPool<AudioUnit>; from the start of a clip until its release a unit is
// in the id map under its id, and ids are never reused.
//
// Release (Recycle2Cache, also run by the pool as OnCacheReset) calls the
// stop listener, leaves the id map, cancels the timer item and clears the
// source; a unit that uses the cache then goes back to the pool, and one the
// pool refuses (full cache) destroys its source and is deleted. So after a
// release, or after any listener has run, the unit may be gone: code that
// holds a unit re-finds it by id (Find) before touching it again. A release
// started while one runs does nothing more.
//
// Main thread only.
class AudioUnit : public ICacheAble {
public:
    static constexpr float kEndDelay = 0.2f;

    AudioUnit() = default;
    ~AudioUnit() override;
    AudioUnit(const AudioUnit&) = delete;
    AudioUnit& operator=(const AudioUnit&) = delete;

    // The unit playing under `id`; null when none does.
    static AudioUnit* Find(int id);
    static const std::unordered_map<int, AudioUnit*>& Playing() { return AudioUnitMap(); }

    int Id() const { return m_ID; }
    const std::string& AudioName() const { return m_Name; }
    Engine::AudioSource* AudioSource() const { return m_Source.Get(); }
    int PlayCount() const { return m_PlayCount; }
    int CustomEventID() const { return m_CustomEventID; }
    void SetCustomEventID(int id) { m_CustomEventID = id; }
    bool UsedCache() const { return m_UsedCache; }
    void SetUsedCache(bool used) { m_UsedCache = used; }
    void SetOnFinishListener(Run<int> listener) { m_OnFinishListener = std::move(listener); }
    void SetOnStopListener(Run<int> listener) { m_OnStopListener = std::move(listener); }

    // Starts the clip `name` of the audio bundle on a source on `root`, with
    // a disabled source when !isEnable (silent, but its end comes on time).
    // False, with an error line, when the bundle has no such clip: the unit
    // then holds an id but no clip, and the caller releases it.
    bool SetAudio(Engine::GameObject* root, const std::string& name, bool loop, bool isEnable);
    void Pause();
    void Resume();
    // Plays the clip once more on top of what plays; the next end of the clip
    // comes a clip length (plus the delay) from now.
    void PlayOnceMore();

    void OnCacheReset() override;
    bool CacheFlag() const override { return m_IsCache; }
    void SetCacheFlag(bool value) override { m_IsCache = value; }
    void Recycle2Cache();

private:
    static std::unordered_map<int, AudioUnit*>& AudioUnitMap();
    static inline int s_NextID = 0;

    // The clip's length plus the end delay.
    float EndDelay() const;
    // Posts the end-of-clip item; repeat as Timer::Post2Really.
    void PostEnd(float delay, int repeat);
    void OnClipEnd();
    void CancelEnd();

    int m_ID = -1;
    std::string m_Name;
    Engine::Ref<Engine::AudioSource> m_Source;
    bool m_IsLoop = false;
    std::shared_ptr<Engine::AudioClip> m_AudioClip;
    int m_TimeItemID = -1;
    float m_DueTime = 0;  // the timer's real-time clock at which the item fires
    bool m_UsedCache = true;
    bool m_IsCache = false;
    Run<int> m_OnFinishListener;
    Run<int> m_OnStopListener;
    bool m_IsPause = false;
    float m_LeftDelayTime = -1;
    int m_PlayCount = 0;
    int m_CustomEventID = -1;
    bool m_Releasing = false;
};

}  // namespace VadevFramework
