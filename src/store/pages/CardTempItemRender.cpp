/*
 * Fills an app item's parts and shows its price in the text meant for a rating, ignoring the
 * rating value passed in. A tap reports the title and then opens the details page, with the card's
 * resourceUrl serving as the app id.
 */
#include "store/pages/CardTempItemRender.h"

#include "framework/tables/TDLanguage.h"
#include "shell/commands/CommandFactory.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "store/flow/StoreAppFlow.h"

namespace Nimbo {
namespace {

constexpr std::int64_t kPaidChargeType = 2;

}  // namespace

std::string CardTempItemRender::PriceText(const Card& card) {
    // All three tests must hold. Type 2 with no price or a price of 0 shows the free text, and so
    // does a different type that carries a price.
    if (card.storeAppChargeType == kPaidChargeType && card.storeAppPrice && *card.storeAppPrice > 0)
        return StoreAppFlow::PriceText(*card.storeAppPrice);
    return VadevFramework::TDLanguageTable::Get("Free");
}

void CardTempItemRender::FindParts() {
    bgImage = Part<Engine::RawImage>("Mask/BG");
    ratingText = Part<Engine::Text>("Text/ratingText");
    nameText = Part<Engine::Text>("Text/nameText");
}

void CardTempItemRender::SetRatingText(float) {
    if (cardInfo) ratingText->SetText(PriceText(*cardInfo));
}

void CardTempItemRender::OnSimpleTap() {
    if (!cardInfo) return;
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(
        VadevFramework::SDKAdapter::DataAnalysisDefine::NIMBO_ARSTORE, cardInfo->title, {});
    OpenDetails(cardInfo->resourceUrl);
}

void CardTempItemRender::OpenDetails(const std::string& appId) {
    if (auto command = CommandFactory().Create("AppDetails", appId, UseType::None)) command->Execute();
}

}  // namespace Nimbo
