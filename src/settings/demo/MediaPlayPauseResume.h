#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/video/MediaPlayer.h"

namespace Nimbo {

// Keeps the video player on its node from running on while the application
// is in the background: on pause it remembers whether the player was
// playing and muted, pauses and mutes it; on resume it plays again only
// what was playing and puts the mute state back. A resume without a pause
// before it plays nothing and unmutes. The player is looked up once, when
// the component is made. Main thread.
class MediaPlayPauseResume : public Engine::MonoBehaviour {
public:
    static void RegistComponentType();

protected:
    void Awake() override;
    void OnApplicationPause(bool pause) override;

private:
    Engine::Ref<Engine::MediaPlayer> m_MediaPlayer;
    bool m_IsPlaying = false;
    bool m_IsMute = false;
};

}  // namespace Nimbo
