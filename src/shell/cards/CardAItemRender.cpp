/*
 * Finds the parts that CardItemRender fills, and extends its binding with a depth picture and a
 * row of star backgrounds. The base calls FindParts once from Awake, and LoadExtraPictures and
 * SetRating while it refreshes a card.
 */
#include "shell/cards/CardAItemRender.h"

#include "engine/core/GameObject.h"

namespace Nimbo {

void CardAItemRender::FindParts() {
    bgImage = Part<Engine::RawImage>("Mask/BG");
    ratingText = Part<Engine::Text>("Mask/BG/Text/ratingText");
    nameText = Part<Engine::Text>("Mask/BG/Text/nameText");
    descriptionText = Part<Engine::Text>("Mask/BG/Text/descriptionText");
    timeText = Part<Engine::Text>("Mask/BG/Text/timeText");
    ratingImage = Part<Engine::Image>("Mask/BG/ratingImage");
    stars = ImagesUnder("Mask/BG/ratingImage");
    starsBg = ImagesUnder("Mask/BG/ratingImageBG");
}

void CardAItemRender::SetMat(std::shared_ptr<Engine::Material> material) {
    if (bgImage) bgImage->SetMaterial(std::move(material));
}

void CardAItemRender::LoadExtraPictures() {
    const std::string& url = cardInfo->deepImage;
    if (url.find_first_not_of(" \t\r\n") == std::string::npos) return;
    // The depth picture has a loader of its own beside the poster's. If the poster has no material
    // when it arrives, it is dropped.
    LoadPicture(url, m_DepthLoader, [this](std::shared_ptr<Engine::Texture2D> texture) {
        if (const auto& material = bgImage->material()) material->SetTexture("_DepTex", std::move(texture));
    });
}

void CardAItemRender::SetRating(float r) {
    if (stars.size() < 5 || starsBg.size() < 5) return;
    // The base fills the first star by half at a rating of 0, because its half step is 0.0; hiding
    // both rows keeps that from showing.
    for (const auto* list : {&stars, &starsBg})
        for (const auto& image : *list)
            if (image) image->gameObject()->SetActive(r > 0);
    CardItemRender::SetRating(r);
}

}  // namespace Nimbo
