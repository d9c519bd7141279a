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

// The one store of the wearer's web favourites and home favourites (the
// pages pinned to the home, which the app library shows as tiles); the two
// sets are kept apart and one address may be in both. The shell registers
// its one store under this interface. Addresses are compared exactly. Main
// thread only.
class IBrowserFavModel {
public:
    virtual ~IBrowserFavModel() = default;

    // Loads the favourites, the language's presets on first use; runs once.
    virtual void RequesetFav() = 0;
    // Whether the presets were added once; saved at once when set.
    virtual bool SetDefault() = 0;
    virtual void SetDefault(bool value) = 0;
    // The live list of the favourites, oldest first.
    virtual const BrowserFavList& DataList() const = 0;
    // Adds a favourite; an empty address or a favourite one changes nothing.
    virtual void Add(const std::string& url, std::shared_ptr<BrowserFavData> data) = 0;
    // Removes the favourite of the address; `data` is its record in DataList.
    // An unknown address changes nothing.
    virtual void Remove(const std::string& url, const std::shared_ptr<BrowserFavData>& data) = 0;

    // The home favourites' records, oldest first; null while none was ever
    // saved and none was added.
    virtual const BrowserFavList* WebFavList() = 0;
    // The home favourites' addresses the record list is built from.
    virtual const std::vector<std::string>& WebFavStrList() = 0;
    // The live list of the home favourites' addresses.
    virtual const std::vector<std::string>& HomeWebFavStrList() = 0;
    // Pins a page; an empty address or one pinned already changes nothing.
    virtual void AddHomeFav(const std::string& url, std::shared_ptr<BrowserFavData> data) = 0;
    // Unpins a page and forgets its record; an unknown address changes nothing.
    virtual void RemoveHomeFav(const std::string& url) = 0;
};

}  // namespace Nimbo
