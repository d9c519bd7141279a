#pragma once

#include <memory>

#include "engine/assets/Material.h"
#include "shell/cards/CardItemRender.h"

namespace Nimbo {

// The card of the two carousels ("A-1", "A-2"): a poster under "Mask/BG"
// with its texts, and five stars over five backgrounds that show only for
// a rating above 0. The first carousel gives the poster a depth material
// (SetMat), into whose "_DepTex" the card's depth picture goes. Main
// thread only.
class CardAItemRender : public CardItemRender {
public:
    static constexpr int kTitleLimit = 15;
    static constexpr int kSubTitleLimit = 25;

    void SetMat(std::shared_ptr<Engine::Material> material);
    const std::vector<Engine::Ref<Engine::Image>>& StarsBg() const { return starsBg; }

protected:
    void FindParts() override;
    int TitleLimit() const override { return kTitleLimit; }
    int SubTitleLimit() const override { return kSubTitleLimit; }
    void SetRating(float r) override;
    void LoadExtraPictures() override;

private:
    std::vector<Engine::Ref<Engine::Image>> starsBg;
    std::shared_ptr<VadevFramework::HttpTextureLoader> m_DepthLoader =
        std::make_shared<VadevFramework::HttpTextureLoader>();
};

}  // namespace Nimbo
