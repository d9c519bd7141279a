/*
 * Keeps two states for a row, the choice and the pointer, and derives the background from them.
 * The pointer wins while it is on the row; when it leaves, the sprite of the choice returns.
 */
#include "media/video/VideoPlayerListRow.h"

#include "engine/core/GameObject.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

void VideoPlayerListRow::Setup(std::array<std::shared_ptr<Engine::Sprite>, 2> sprites, int index) {
    m_SpriteArray = std::move(sprites);
    m_Index = index;
    if (auto* tap = gameObject()->GetComponent<VadevFramework::UIOnHoverTap>())
        tap->SetTapEvent([this, row = Engine::Ref<VideoPlayerListRow>(this)] {
            // The tap handler may outlive the row, so the reference is checked before the row is
            // used.
            if (row.Get()) OnTapRow();
        });
    ShowSprite(m_NormalSprite);
}

void VideoPlayerListRow::SetLabel(const std::string& text) {
    Engine::Transform* label = transform()->Find("Text");
    if (auto* name = label ? label->gameObject()->GetComponent<Engine::Text>() : nullptr) name->SetText(text);
}

// The value indexes the sprite array and must be 0 or 1. It is recorded even if the row has no
// image.
void VideoPlayerListRow::ShowSprite(int which) {
    m_Shown = which;
    if (auto* bg = gameObject()->GetComponent<Engine::Image>()) bg->SetSprite(m_SpriteArray[which]);
}

void VideoPlayerListRow::SetChosen(bool chosen) {
    SetNormalSprite(chosen);
    ShowSprite(m_Hover ? 0 : m_NormalSprite);
}

void VideoPlayerListRow::OnPointerEnter(Engine::PointerEventData&) {
    m_Hover = true;
    ShowSprite(0);
}

void VideoPlayerListRow::OnPointerExit(Engine::PointerEventData&) {
    m_Hover = false;
    ShowSprite(m_NormalSprite);
}

}  // namespace Nimbo
