#pragma once

#include <memory>

#include "browser/web/IWebBrowserModel.h"
#include "shell/services/IBrowserFavModel.h"

namespace Nimbo {

// What a tap on a favourite (a page tile or a panel row) and its delete
// button do, shared by both lists. Main thread only.
class FavouriteActions {
public:
    FavouriteActions() = delete;

    // Reports the tap and gives the current window the favourite's address;
    // the window, or null (nothing done) when no window is open.
    static std::shared_ptr<IWebBrowserModel> PointCurrentWindowAt(const BrowserFavData& record);
    // OpenWebBrowser for the window: its frame shows the page and loads the address.
    static void OpenWeb(const IWebBrowserModel& window);
    // OpenNavFav with false for the window: its frame hides the favourites panel.
    static void CloseNavFav(const IWebBrowserModel& window);
    // Reports the deletion, removes the favourite from the store, then tells
    // every list to refresh (OnRefreshFav) and the navigation bar to drop its
    // voice word (OnDelectFav with the name). The record is held by value: the
    // refresh rebinds the row it came from.
    static void Delete(IBrowserFavModel* store, std::shared_ptr<BrowserFavData> record);
};

}  // namespace Nimbo
