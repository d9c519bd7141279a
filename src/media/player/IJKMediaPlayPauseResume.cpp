/*
 * Carries the playing state across an application pause: Awake finds the player on the same node,
 * and OnApplicationPause halts it and starts it again.
 */
#include "media/player/IJKMediaPlayPauseResume.h"

#include "engine/core/ComponentTypes.h"

namespace Nimbo {

using Quorvel::IJKPlayerOrrin::IJKMediaPlayer;

void IJKMediaPlayPauseResume::RegistComponentType() {
    Engine::ComponentTypes::Register<IJKMediaPlayPauseResume>("IJKMediaPlayPauseResume");
}

void IJKMediaPlayPauseResume::Awake() {
    m_MediaPlayer = Engine::Ref<IJKMediaPlayer>(gameObject()->GetComponent<IJKMediaPlayer>());
}

void IJKMediaPlayPauseResume::OnApplicationPause(bool pause) {
    IJKMediaPlayer* player = m_MediaPlayer.Get();
    if (!player) return;
    if (pause) {
        // Read before Pause(), which clears the player's own flag; read afterwards it would be
        // false and nothing would resume.
        m_IsPlaying = player->IsPlaying();
        player->Pause();
    } else if (m_IsPlaying) {
        player->Play();
    }
}

}  // namespace Nimbo
