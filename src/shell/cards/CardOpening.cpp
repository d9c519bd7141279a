/*
 * Opens a card by its source: 0 runs a web browser command on its URL, 1 follows the URL as a deep
 * link, and other values do nothing.
 */
#include "shell/cards/CardOpening.h"

#include "engine/base/LogText.h"
#include "engine/core/Debug.h"
#include "shell/android/AndroidUtils.h"
#include "shell/commands/CommandFactory.h"
#include "shell/toast/Toast.h"

namespace Nimbo {

void CardOpening::Open(const VadevFramework::NetworkModule::MediaDisplayData::CardContents& card,
                       const std::string& notInstalledToast) {
    switch (card.source) {
        case 0:
            if (auto command = CommandFactory().Create("WebBrowser", card.resourceUrl, UseType::Cinema))
                command->Execute();
            return;
        case 1:
            // Tested before the link is used, so that without the package the user sees the
            // caller's toast and no link is sent.
            if (!AndroidUtils::isAppInstalled(kPartnerPackage)) {
                Toast::Show(notInstalledToast, 5);
                return;
            }
            // Only the logged text is bounded; the link itself is passed on whole.
            Engine::Debug::Log("CardOpening.Open: deep link \"" + Engine::LogText::Bounded(card.resourceUrl) + "\"");
            AndroidUtils::OpenDeepLink(card.resourceUrl);
            return;
        default: return;
    }
}

}  // namespace Nimbo
