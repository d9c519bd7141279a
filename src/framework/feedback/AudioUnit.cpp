/*
 * Runs one sound from start to release, timed by a real-time timer item. SetAudio registers an id
 * and posts the item; when it fires, OnClipEnd tells the listener and the event bus, then releases
 * a unit that does not loop. Pause, Resume and PlayOnceMore cancel or repost the item. A listener
 * may cause the unit's deletion, so OnClipEnd and Resume check the id map after one has run.
 */
#include "framework/feedback/AudioUnit.h"

#include <algorithm>

#include "framework/events/EventSystemManager.h"
#include "framework/feedback/AudioManager.h"
#include "framework/pools/ObjectPool.h"
#include "framework/resources/ResManager.h"
#include "framework/util/UniError.h"

namespace VadevFramework {
namespace {

Timer& Clock() { return Timer::Instance(); }

}  // namespace

std::unordered_map<int, AudioUnit*>& AudioUnit::AudioUnitMap() {
    static std::unordered_map<int, AudioUnit*> s_AudioUnitMap;
    return s_AudioUnitMap;
}

AudioUnit* AudioUnit::Find(int id) {
    auto found = AudioUnitMap().find(id);
    return found == AudioUnitMap().end() ? nullptr : found->second;
}

AudioUnit::~AudioUnit() {
    if (Engine::AudioSource* source = m_Source.Get()) Engine::Object::Destroy(source);
}

bool AudioUnit::SetAudio(Engine::GameObject* root, const std::string& name, bool loop, bool isEnable) {
    if (name.empty()) return false;
    if (name == m_Name) return true;
    if (!m_Source) m_Source = Engine::Ref<Engine::AudioSource>(root->AddComponent<Engine::AudioSource>());
    Engine::AudioSource* source = m_Source.Get();
    if (source) source->SetEnabled(isEnable);
    m_ID = ++s_NextID;
    AudioUnitMap()[m_ID] = this;
    m_IsLoop = loop;
    m_Name = name;
    m_AudioClip = ResManager::Instance().GetAssetRelative<Engine::AudioClip>(AudioManager::kAudioBundlePath, name);
    if (!m_AudioClip) {
        UniError::Log("AudioUnit", "SetAudio", "No clip named " + name + " in " + AudioManager::kAudioBundlePath);
        return false;
    }
    // Posted whether or not the source can play, so a muted sound still ends and frees its unit. A
    // 3 second clip is due after 3.2 seconds.
    PostEnd(EndDelay(), loop ? -1 : 1);
    if (source) {
        source->SetClip(m_AudioClip);
        source->SetLoop(loop);
        if (source->isActiveAndEnabled()) source->Play();
    }
    return true;
}

float AudioUnit::EndDelay() const { return m_AudioClip->length() + kEndDelay; }

void AudioUnit::PostEnd(float delay, int repeat) {
    // Kept beside the item so that Pause can work out the time left. The callback updates it
    // before OnClipEnd, as the unit may be deleted when that returns.
    m_DueTime = Clock().CurrentUnScaleTime() + delay;
    m_TimeItemID = Clock().Post2Really(
        [this, delay, repeat](int) {
            // A repeating item is due again `delay` after the frame it fires in.
            if (repeat != 1) m_DueTime = Clock().CurrentUnScaleTime() + delay;
            OnClipEnd();
        },
        delay, repeat);
}

void AudioUnit::CancelEnd() {
    if (m_TimeItemID > 0) Clock().Cancel(m_TimeItemID);
    m_TimeItemID = -1;
}

void AudioUnit::OnClipEnd() {
    const int id = m_ID;
    ++m_PlayCount;
    if (m_OnFinishListener) {
        Run<int> listener = m_OnFinishListener;  // it may replace itself
        listener(id);
        // Ids are not reused, so a failed lookup means this unit was released and its members must
        // not be touched.
        if (!Find(id)) return;
    }
    if (m_CustomEventID > 0) {
        // The unit itself, not shared: valid while the send runs.
        auto self = std::shared_ptr<AudioUnit>(std::shared_ptr<AudioUnit>(), this);
        EventSystemManager::Instance().Send(m_CustomEventID, Engine::ObjectArray{Engine::Value::FromObject(self)});
        if (!Find(id)) return;
    }
    if (!m_IsLoop) Recycle2Cache();
}

void AudioUnit::Pause() {
    if (m_IsPause) return;
    if (m_TimeItemID > 0) {
        const float left = m_DueTime - Clock().CurrentUnScaleTime();
        // A negative m_LeftDelayTime means no time is held, so an overdue item is clamped to 0 and
        // Resume still posts it.
        if (Clock().Cancel(m_TimeItemID)) m_LeftDelayTime = std::max(0.0f, left);
        m_TimeItemID = -1;
    }
    m_IsPause = true;
    if (Engine::AudioSource* source = m_Source.Get(); source && source->isActiveAndEnabled()) source->Pause();
}

void AudioUnit::Resume() {
    if (!m_IsPause) return;
    if (m_LeftDelayTime >= 0) {
        const float delay = std::exchange(m_LeftDelayTime, -1.0f);
        m_DueTime = Clock().CurrentUnScaleTime() + delay;
        // The rest of the interrupted round gets a single item of its own; a loop then returns to
        // full rounds. Paused 1.2 seconds into a 3 second clip, it fires 2 seconds after resuming,
        // then every 3.2. Find must come first in the condition, before any member is read.
        m_TimeItemID = Clock().Post2Really(
            [this](int) {
                const int id = m_ID;
                OnClipEnd();
                if (Find(id) && m_IsLoop && !m_IsPause) PostEnd(EndDelay(), -1);
            },
            delay, 1);
    }
    m_IsPause = false;
    if (Engine::AudioSource* source = m_Source.Get(); source && source->isActiveAndEnabled()) source->UnPause();
}

void AudioUnit::PlayOnceMore() {
    if (!m_AudioClip) return;
    CancelEnd();
    // Moves the release back so the added sound can finish: for a 1 second clip started at 0, a
    // repeat at 0.5 moves the end from 1.2 to 1.7. A unit that does not loop is released at the
    // first firing, which cancels the repeats.
    PostEnd(EndDelay(), -1);
    if (Engine::AudioSource* source = m_Source.Get(); source && source->isActiveAndEnabled())
        source->PlayOneShot(m_AudioClip);
}

void AudioUnit::OnCacheReset() {
    if (m_Releasing) return;
    m_Releasing = true;
    const int id = m_ID;
    if (m_OnStopListener) {
        Run<int> listener = std::move(m_OnStopListener);
        listener(id);
    }
    if (id >= 0) AudioUnitMap().erase(id);
    m_ID = -1;
    m_LeftDelayTime = -1;
    m_PlayCount = 0;
    m_Name.clear();
    m_OnFinishListener = nullptr;
    m_OnStopListener = nullptr;
    m_IsPause = false;
    m_CustomEventID = -1;
    CancelEnd();
    if (Engine::AudioSource* source = m_Source.Get()) {
        // Compared before m_AudioClip is cleared below, so the source is stopped only while it
        // carries this unit's clip. Volume and pitch are reset because the source is kept for the
        // next sound.
        if (source->clip() == m_AudioClip) {
            if (source->enabled()) source->Stop();
            source->SetClip(nullptr);
        }
        source->SetVolume(1);
        source->SetPitch(1);
    }
    m_AudioClip = nullptr;
    m_IsLoop = false;
    m_Releasing = false;
}

void AudioUnit::Recycle2Cache() {
    if (m_IsCache || m_Releasing) return;
    if (!m_UsedCache) {
        OnCacheReset();
        return;
    }
    // A refusing pool has already reset the unit; nobody else holds it.
    if (!ObjectPool<AudioUnit>::Instance().Recycle(this)) delete this;
}

}  // namespace VadevFramework
