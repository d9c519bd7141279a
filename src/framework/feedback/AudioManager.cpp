/*
 * Plays named clips from one audio bundle on pooled units and lets callers steer them by id. New
 * sounds start in Play, which takes a unit, starts the clip and attaches the callback; later calls
 * look the unit up again, so one that has ended yields false. Remembered sounds also sit in a
 * name-to-id map that a stop listener keeps current. OnDestroy releases the units before it
 * unloads the bundle.
 */
#include "framework/feedback/AudioManager.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/pools/ObjectPool.h"
#include "framework/resources/ResManager.h"

namespace VadevFramework {
namespace {

ObjectPool<AudioUnit>& UnitPool() { return ObjectPool<AudioUnit>::Instance(); }

std::string BundlePath() {
    return ResManager::CombineRelativePath(AudioManager::kAudioBundlePath, AssetLocation::StreamingAssets, true);
}

}  // namespace

void AudioManager::OnSingletonInit() {
    m_IsSoundEnable = Engine::PlayerPrefs::GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
    m_IsMusicEnable = Engine::PlayerPrefs::GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;
    ResManager::Instance().LoadAssetBundle(BundlePath());
    UnitPool().Init(m_MaxPlaySoundCount, 1);
    m_MainUnit = UnitPool().Allocate();
    // With the cache off, a release only resets this unit and does not pool it, so the pointer
    // stays valid until OnDestroy deletes it.
    if (m_MainUnit) m_MainUnit->SetUsedCache(false);
}

void AudioManager::OnDestroy() {
    // The units' sources go with this object, so the units still playing are released now.
    std::vector<int> playing;
    // Releasing a unit erases it from this map, so the ids are copied first. Each is looked up
    // again below because a stop listener may have released another unit meanwhile.
    for (const auto& [id, unit] : AudioUnit::Playing()) playing.push_back(id);
    for (int id : playing)
        if (AudioUnit* unit = AudioUnit::Find(id)) unit->Recycle2Cache();
    if (m_MainUnit) {
        m_MainUnit->Recycle2Cache();
        delete m_MainUnit;
        m_MainUnit = nullptr;
    }
    m_SingletonSoundMap.clear();
    MonoSingleton::OnDestroy();
    ResManager::Instance().Unload(BundlePath(), false);
}

AudioUnit* AudioManager::Play(const std::string& name, bool loop, Run<int> callback, int customEventID) {
    if (name.empty()) return nullptr;
    AudioUnit* unit = UnitPool().Allocate();
    if (!unit) return nullptr;
    // A unit whose clip is missing already holds an id, so it must be released. The callback is
    // attached later and does not run for a failed play.
    if (!unit->SetAudio(gameObject(), name, loop, m_IsSoundEnable)) {
        unit->Recycle2Cache();
        return nullptr;
    }
    unit->SetCustomEventID(customEventID);
    unit->SetOnFinishListener(std::move(callback));
    return unit;
}

int AudioManager::PlaySound(const std::string& name, bool loop, Run<int> callback, int customEventID) {
    AudioUnit* unit = Play(name, loop, std::move(callback), customEventID);
    return unit ? unit->Id() : -1;
}

int AudioManager::PlayBG(const std::string& name, bool loop, Run<int> callback, int customEventID) {
    return PlaySound(name, loop, std::move(callback), customEventID);
}

int AudioManager::PlayRemembered(const std::string& name) {
    AudioUnit* unit = Play(name, false, {}, -1);
    if (!unit) return -1;
    m_SingletonSoundMap[name] = unit->Id();
    // The unit and its name can still be found here because OnCacheReset calls this before erasing
    // either. A natural end, Stop and OnDestroy all come through it, so the entry goes with the
    // unit.
    unit->SetOnStopListener([this](int id) {
        if (AudioUnit* stopped = AudioUnit::Find(id))
            m_SingletonSoundMap.erase(stopped->AudioName());
        else
            Engine::Debug::LogError("??? WTF !!! Not Impossible!!!");
    });
    return unit->Id();
}

int AudioManager::PlaySoundShoot(const std::string& name) {
    if (auto found = m_SingletonSoundMap.find(name); found != m_SingletonSoundMap.end()) {
        if (AudioUnit* unit = AudioUnit::Find(found->second)) {
            unit->PlayOnceMore();
            return unit->Id();
        }
    }
    return PlayRemembered(name);
}

int AudioManager::PlaySoundSingleton(const std::string& name, bool replace) {
    if (auto found = m_SingletonSoundMap.find(name); found != m_SingletonSoundMap.end()) {
        if (!replace) return -1;
        // The stop listener run by this release erases the entry, so found must not be used
        // afterwards. Stop has its own copy of the id.
        Stop(found->second);
    }
    return PlayRemembered(name);
}

bool AudioManager::Stop(int id) {
    AudioUnit* unit = AudioUnit::Find(id);
    if (!unit) return false;
    unit->Recycle2Cache();
    return true;
}

bool AudioManager::Pause(int id) {
    AudioUnit* unit = AudioUnit::Find(id);
    if (!unit) return false;
    unit->Pause();
    return true;
}

bool AudioManager::Resume(int id) {
    AudioUnit* unit = AudioUnit::Find(id);
    if (!unit) return false;
    unit->Resume();
    return true;
}

// True means the id is playing, even if there is no source to change. The volume lasts until the
// release, which sets it back to 1.
bool AudioManager::SetVolume(int id, float volume) {
    AudioUnit* unit = AudioUnit::Find(id);
    if (!unit) return false;
    if (Engine::AudioSource* source = unit->AudioSource()) source->SetVolume(volume);
    return true;
}

bool AudioManager::SetPitch(int id, float pitch) {
    AudioUnit* unit = AudioUnit::Find(id);
    if (!unit) return false;
    if (Engine::AudioSource* source = unit->AudioSource()) source->SetPitch(pitch);
    return true;
}

bool AudioManager::SetOnFinishListener(int id, Run<int> listener) {
    AudioUnit* unit = AudioUnit::Find(id);
    if (!unit) return false;
    unit->SetOnFinishListener(std::move(listener));
    return true;
}

int AudioManager::GetBGID() const { return m_MainUnit ? m_MainUnit->Id() : -1; }

void AudioManager::SetIsSoundEnable(bool value) {
    if (value == m_IsSoundEnable) return;
    m_IsSoundEnable = value;
    Engine::PlayerPrefs::SetInt(SOUND_STATE_RECORD_KEY, value ? 1 : 0);
    Engine::AudioSource* music = m_MainUnit ? m_MainUnit->AudioSource() : nullptr;
    // Sources of idle pooled units stay on this object and are switched too; SetAudio sets the
    // state again on reuse. Timer items are untouched, so muted sounds still end on time.
    for (Engine::AudioSource* source : gameObject()->GetComponents<Engine::AudioSource>())
        if (source != music) source->SetEnabled(value);
}

void AudioManager::SetIsMusicEnable(bool value) {
    m_IsMusicEnable = value;
    Engine::PlayerPrefs::SetInt(MUSIC_STATE_RECORD_KEY, value ? 1 : 0);
    if (Engine::AudioSource* music = m_MainUnit ? m_MainUnit->AudioSource() : nullptr) music->SetEnabled(value);
}

void AudioManager::SetMaxPlaySoundCount(int value) {
    m_MaxPlaySoundCount = value;
    UnitPool().SetMaxCacheCount(value);
}

}  // namespace VadevFramework
