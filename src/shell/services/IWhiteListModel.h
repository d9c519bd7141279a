#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Nimbo {

// One entry of the single-window white list.
struct WhiteModel {
    std::string packageName;
};

// The packages whose mirrored window the phone's touch screen drives
// directly (single mode), as the home keeps them (the home feature
// registers the one shared instance); the app windows ask it for every new
// window, and other features may reach it through the container. The list
// is read once, on first use. Main thread only.
class IWhiteListModel {
public:
    using Callback = std::function<void(const std::vector<WhiteModel>& list)>;

    virtual ~IWhiteListModel() = default;

    // Without a callback nothing happens (nothing is read); otherwise the
    // callback gets the list at once, on the calling thread.
    virtual void RequestWhiteAppList(const Callback& callback) = 0;
    // An entry's packageName equals pkgName exactly (letter case counts).
    virtual bool Contains(const std::string& pkgName) = 0;
};

}  // namespace Nimbo
