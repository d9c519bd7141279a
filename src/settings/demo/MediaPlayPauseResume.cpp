/*
 * Carries the video player's play and mute state across an application pause, and registers the
 * component under the name it is created by.
 */
#include "settings/demo/MediaPlayPauseResume.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"

namespace Nimbo {

void MediaPlayPauseResume::RegistComponentType() {
    Engine::ComponentTypes::Register<MediaPlayPauseResume>("MediaPlayPauseResume");
}

void MediaPlayPauseResume::Awake() {
    m_MediaPlayer = Engine::Ref<Engine::MediaPlayer>(gameObject()->GetComponent<Engine::MediaPlayer>());
}

void MediaPlayPauseResume::OnApplicationPause(bool pause) {
    Engine::MediaPlayer* player = m_MediaPlayer.Get();
    if (!player) return;
    if (pause) {
        // Both flags are read before the player is paused and muted; read afterwards, they would
        // record this method's own changes.
        m_IsPlaying = player->IsPlaying();
        m_IsMute = player->IsMuted();
        player->Pause();
        player->SetMuted(true);
        return;
    }
    if (m_IsPlaying) player->Play();
    player->SetMuted(m_IsMute);
}

}  // namespace Nimbo
