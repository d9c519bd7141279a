#pragma once

#include <string>

#include "shell/cards/CardItemRender.h"

namespace Nimbo {

// One app item of a store home card ("B-2", "B-3", "B-6"): the poster on
// "Mask/BG", the title cut to 15 characters, the price ("¥" and two
// decimals for a paid app with a price above 0, else the localised
// "Free"); a tap opens the app's details page. A late poster for an item
// the pooled card no longer holds is dropped (CardItemRender). Main thread only.
class CardTempItemRender : public CardItemRender {
public:
    static constexpr int kTitleLimit = 15;

    // The price text of an item, as the card shows it.
    static std::string PriceText(const Card& card);
    void OnSimpleTap() override;
    // Opens the details page of the store app `appId` (AppDetails command).
    static void OpenDetails(const std::string& appId);

protected:
    void FindParts() override;
    int TitleLimit() const override { return kTitleLimit; }
    int SubTitleLimit() const override { return kWhole; }
    void SetRatingText(float r) override;
};

}  // namespace Nimbo
