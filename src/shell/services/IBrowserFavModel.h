#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Nimbo {

// One web favourite: the title shown, the icon file in the data folder
// (empty when the page gave none) and the address, its identity.
struct BrowserFavData {
    std::string name;
    std::string iconpath;
    std::string url;
};

using BrowserFavList = std::vector<std::shared_ptr<BrowserFavData>>;

// The browser's favourites as other features reach them: the home
// favourites, the pages the wearer pinned to the home, which the app library
// shows as tiles. The shell registers its one store under this interface.
// Addresses are compared exactly. Main thread only.
class IBrowserFavModel {
public:
    virtual ~IBrowserFavModel() = default;

    // The home favourites' records, oldest first; null while none was ever
    // saved and none was added.
    virtual const BrowserFavList* WebFavList() = 0;
    // The live list of the home favourites' addresses.
    virtual const std::vector<std::string>& HomeWebFavStrList() = 0;
    // Pins a page; an empty address or one pinned already changes nothing.
    virtual void AddHomeFav(const std::string& url, std::shared_ptr<BrowserFavData> data) = 0;
    // Unpins a page and forgets its record; an unknown address changes nothing.
    virtual void RemoveHomeFav(const std::string& url) = 0;
};

}  // namespace Nimbo
