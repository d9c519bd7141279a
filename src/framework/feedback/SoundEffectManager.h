#pragma once

#include "framework/core/Singleton.h"
#include "framework/feedback/SavedSwitch.h"

namespace VadevFramework {

// The switch of interface sound effects and cue tones, kept in player
// preferences under "Sound_Effect_State_Key". Callers ask it before they
// play such a sound; the audio manager itself does not. Main thread only.
class SoundEffectManager : public Singleton<SoundEffectManager> {
public:
    static constexpr const char* kStateKey = "Sound_Effect_State_Key";

    bool IsSoundEffectEnable() const { return m_IsSoundEffectEnable.Value(); }
    void SetIsSoundEffectEnable(bool value) { m_IsSoundEffectEnable.Set(value); }

private:
    friend class Singleton<SoundEffectManager>;
    SoundEffectManager() = default;

    SavedSwitch m_IsSoundEffectEnable{kStateKey};
};

}  // namespace VadevFramework
