#pragma once

#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "media/player/IJKMediaPlayer.h"

namespace Nimbo {

// The player screen's subtitle line: while its node is active it listens
// to the player's OnSubtitleChange and shows the current cue's text, as
// rich text, in the text on its node ("" between cues). The player is
// set by the screen. Main thread only.
class IJKPlayerSubTitleText : public Engine::MonoBehaviour {
public:
    static void RegistComponentType();

    void SetPlayer(Quorvel::IJKPlayerOrrin::IJKMediaPlayer* player);
    void OnSubtitleChange();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool listen);

    Engine::Ref<Quorvel::IJKPlayerOrrin::IJKMediaPlayer> m_Player;
};

}  // namespace Nimbo
