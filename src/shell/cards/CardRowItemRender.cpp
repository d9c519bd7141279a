#include "shell/cards/CardRowItemRender.h"

#include "engine/canvas/LayoutRebuilder.h"

namespace Nimbo {

void CardRowItemRender::FindParts() {
    bgImage = Part<Engine::RawImage>("BG");
    ratingText = Part<Engine::Text>("BG/Text/Layout/ratingText");
    nameText = Part<Engine::Text>("BG/Text/Layout/nameText");
    descriptionText = Part<Engine::Text>("BG/Text/descriptionText");
    timeText = Part<Engine::Text>("BG/Text/timeText");
    ratingImage = Part<Engine::Image>("BG/ratingImage");
    stars = ImagesUnder("BG/ratingImage");
    layout = Part<Engine::RectTransform>("BG/Text/Layout");
}

void CardRowItemRender::SetRatingText(float r) {
    CardItemRender::SetRatingText(r);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layout.Get());
}

void CardRowItemRender::OnPointerEnter() {
    if (nameText) nameText->SetColor(Engine::Color::white());
}

void CardRowItemRender::OnPointerExit() {
    if (nameText) nameText->SetColor(Engine::Color::white().WithAlpha(0.6f));
}

}  // namespace Nimbo
