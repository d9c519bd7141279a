/*
 * Ties a text to the subtitles of a player. SetPlayer and the enable and disable hooks all go
 * through Listen, so the listener follows both the current player and the node's active state.
 */
#include "media/video/IJKPlayerSubTitleText.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "media/subtitles/SubtitleRichText.h"

namespace Nimbo {
namespace {

using SubtitleLineChange = Engine::Delegate<void()>;

}  // namespace

void IJKPlayerSubTitleText::RegistComponentType() {
    Engine::ComponentTypes::Register<IJKPlayerSubTitleText>("IJKPlayerSubTitleText");
}

void IJKPlayerSubTitleText::SetPlayer(Quorvel::IJKPlayerOrrin::IJKMediaPlayer* player) {
    // Must run before m_Player changes: afterwards the former player is out of reach and would go
    // on calling this object.
    Listen(false);
    m_Player = Engine::Ref<Quorvel::IJKPlayerOrrin::IJKMediaPlayer>(player);
    if (isActiveAndEnabled()) Listen(true);
}

void IJKPlayerSubTitleText::Listen(bool listen) {
    auto* player = m_Player.Get();
    if (!player) return;
    const auto change = SubtitleLineChange::Bind<&IJKPlayerSubTitleText::OnSubtitleChange>(this);
    // Removing first keeps a single registration when SetPlayer and OnEnable both ask for one.
    player->OnSubtitleChange.RemoveListener(change);
    if (listen) player->OnSubtitleChange.AddListener(change);
}

void IJKPlayerSubTitleText::OnEnable() { Listen(true); }

void IJKPlayerSubTitleText::OnDisable() { Listen(false); }

void IJKPlayerSubTitleText::OnSubtitleChange() {
    auto* text = gameObject()->GetComponent<Engine::Text>();
    auto* player = m_Player.Get();
    if (!text || !player) return;
    const IMediaSubtitles* cues = player->Subtitles();
    // A player without subtitles clears the text, so no old line stays on screen.
    text->SetText(cues ? SubtitleRichText::FromCueText(cues->GetSubtitleText()) : "");
}

}  // namespace Nimbo
