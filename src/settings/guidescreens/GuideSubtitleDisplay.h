#pragma once

#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "settings/guidescreens/GuideVideoPlayer.h"

namespace Nimbo {

// The guide video's subtitle display: once bound to a player, every frame
// it shows the player's cue in its text (the child "SubTitleText").
// Main thread only.
class GuideSubtitleDisplay : public Engine::MonoBehaviour {
public:
    static void RegistComponentType();

    void ChangeMediaPlayer(GuideVideoPlayer* player);
    void Update() override;

private:
    Engine::Ref<GuideVideoPlayer> m_Player;
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Nimbo
