#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "media/player/IJKMediaPlayer.h"

namespace Nimbo {

// Pauses the player on its node with the application and plays it again on
// resume only when it was playing: a video the wearer paused stays paused.
// The player is looked up when the component is made. Main thread.
class IJKMediaPlayPauseResume : public Engine::MonoBehaviour {
public:
    static void RegistComponentType();

protected:
    void Awake() override;
    void OnApplicationPause(bool pause) override;

private:
    bool m_IsPlaying = false;
    Engine::Ref<Quorvel::IJKPlayerOrrin::IJKMediaPlayer> m_MediaPlayer;
};

}  // namespace Nimbo
