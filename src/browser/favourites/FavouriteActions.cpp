/*
 * Carries out what a tap or a delete on a favourite means, by way of the window list, the store
 * and the event bus. Nothing is kept between calls, and the views react to the events sent here.
 */
#include "browser/favourites/FavouriteActions.h"

#include "browser/web/IWebBrowserListModel.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/sdk/DataAnalysisMgr.h"

namespace Nimbo {
namespace {

void FavAnalytics(const std::string& label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent("Nimbo_Browser", label, {});
}

}  // namespace

std::shared_ptr<IWebBrowserModel> FavouriteActions::PointCurrentWindowAt(const BrowserFavData& record) {
    FavAnalytics(record.name);
    const auto list = VadevFramework::Container::Resolve<IWebBrowserListModel>();
    // Without a list or an open window the result is null, and callers stop there; the tap has
    // been reported by then all the same.
    auto current = list ? list->PickFirst() : nullptr;
    if (current) current->SetOriURL(record.url);
    return current;
}

void FavouriteActions::OpenWeb(const IWebBrowserModel& window) {
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OpenWebBrowser, {window.ID()});
}

void FavouriteActions::CloseNavFav(const IWebBrowserModel& window) {
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OpenNavFav, {window.ID(), false});
}

void FavouriteActions::Delete(IBrowserFavModel* store, std::shared_ptr<BrowserFavData> record) {
    if (!record) return;
    FavAnalytics("Browser_Delect");
    // The store comes before the events: the panel answers OnRefreshFav by counting the store's
    // list again, and would otherwise still count this record.
    if (store) store->Remove(record->url, record);
    auto& bus = VadevFramework::EventSystemManager::Instance();
    bus.Send(VadevFramework::ViewEventID::OnRefreshFav);
    bus.Send(VadevFramework::ViewEventID::OnDelectFav, {record->name});
}

}  // namespace Nimbo
