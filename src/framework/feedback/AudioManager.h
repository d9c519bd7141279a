#pragma once

#include <string>
#include <unordered_map>

#include "framework/core/MonoSingleton.h"
#include "framework/feedback/AudioUnit.h"
#include "framework/tasks/Timer.h"

namespace VadevFramework {

// Plays the interface's short sounds and cue tones from the audio bundle
// "AssetBundle/audio.assetbundle" (kept open from the manager's creation to
// its destruction). Every sound runs on a pooled AudioUnit whose audio source
// sits on the manager's object; callers hold the unit's id, which later calls
// take (an unknown id: false, nothing changes). A sound ends when its timer
// item fires, the clip's length plus 0.2 seconds of real time after it
// started, whether or not it could be heard.
//
// The sound switch (all sources but the music unit's) and the music switch
// are kept in player preferences under "Sound_State_Key" and
// "Music_State_Key" (1 on, 0 off; absent is on), written on change and saved
// to disk with the next PlayerPrefs::Save. A missing clip is logged and the
// play call returns -1. Units still playing when the manager goes are
// released with it.
//
// Main thread only.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr const char* SOUND_STATE_RECORD_KEY = "Sound_State_Key";
    static constexpr const char* MUSIC_STATE_RECORD_KEY = "Music_State_Key";
    static constexpr const char* kAudioBundlePath = "AssetBundle/audio.assetbundle";

    // The start-up hook: creating the manager is all it does.
    void Initialized() {}

    // Plays the clip `name` on a fresh unit; `callback` runs with the unit's
    // id at each end of the clip, and a `customEventID` above 0 is sent on
    // the bus at each end with the unit as its one parameter (valid during
    // the send). The unit's id; -1 for an empty name, a missing clip or when
    // no unit is free.
    int PlaySound(const std::string& name, bool loop = false, Run<int> callback = {}, int customEventID = -1);
    // As PlaySound; the music unit is not involved.
    int PlayBG(const std::string& name, bool loop = false, Run<int> callback = {}, int customEventID = -1);
    // While a unit remembered under `name` plays, plays the clip once more on
    // it, on top of what plays, and returns its id; otherwise plays `name`
    // once and remembers the unit under it until its release.
    int PlaySoundShoot(const std::string& name);
    // While a remembered unit plays `name`: -1, or with `replace` that unit
    // is released first. Then plays and remembers as PlaySoundShoot.
    int PlaySoundSingleton(const std::string& name, bool replace);

    bool Stop(int id);
    bool Pause(int id);
    bool Resume(int id);
    bool SetVolume(int id, float volume);
    bool SetPitch(int id, float pitch);
    bool SetOnFinishListener(int id, Run<int> listener);
    // The music unit's id; -1 while it plays nothing.
    int GetBGID() const;

    bool IsSoundEnable() const { return m_IsSoundEnable; }
    void SetIsSoundEnable(bool value);
    bool IsMusicEnable() const { return m_IsMusicEnable; }
    void SetIsMusicEnable(bool value);
    // The unit pool's cache limit; 0 or less is none.
    int MaxPlaySoundCount() const { return m_MaxPlaySoundCount; }
    void SetMaxPlaySoundCount(int value);

protected:
    void OnSingletonInit() override;
    void OnDestroy() override;

private:
    // Plays on a unit taken from the pool; the unit, or null.
    AudioUnit* Play(const std::string& name, bool loop, Run<int> callback, int customEventID);
    int PlayRemembered(const std::string& name);

    int m_MaxPlaySoundCount = -1;
    AudioUnit* m_MainUnit = nullptr;
    std::unordered_map<std::string, int> m_SingletonSoundMap;  // clip name to unit id
    bool m_IsSoundEnable = true;
    bool m_IsMusicEnable = true;
};

}  // namespace VadevFramework
