/*
 * Copies the bound player's current cue into a text by polling. ChangeMediaPlayer must run first;
 * until then, or once player or text is gone, Update does nothing.
 */
#include "settings/guidescreens/GuideSubtitleDisplay.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"

namespace Nimbo {

void GuideSubtitleDisplay::RegistComponentType() {
    Engine::ComponentTypes::Register<GuideSubtitleDisplay>("GuideSubtitleDisplay");
}

void GuideSubtitleDisplay::ChangeMediaPlayer(GuideVideoPlayer* player) {
    m_Player = Engine::Ref<GuideVideoPlayer>(player);
    Engine::Transform* text = transform()->Find("SubTitleText");
    m_Text = Engine::Ref<Engine::Text>(text ? text->GetComponent<Engine::Text>() : nullptr);
}

void GuideSubtitleDisplay::Update() {
    GuideVideoPlayer* player = m_Player.Get();
    Engine::Text* text = m_Text.Get();
    // Compared first, so the text is set only when the cue changes.
    if (player && text && text->text() != player->SubtitleText()) text->SetText(player->SubtitleText());
}

}  // namespace Nimbo
