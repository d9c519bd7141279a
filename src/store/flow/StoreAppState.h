#pragma once

namespace Nimbo {

// What the store app flow makes of one app at its last binding, tap,
// completion or install result: the button text follows from it, and a
// holder's icons (dimmed, update icon, progress overlay) may too.
enum class StoreAppState {
    Unbound,      // nothing bound
    Open,         // installed and current: "Open"
    Update,       // installed, older, nothing fetched: "appUpdate"
    Install,      // the APK is on disk: "LabInstall"
    Downloading,  // a download waits or loads: "downloading"
    Paused,       // a download is paused: "DownloadPause"
    Get,          // not installed, free: "Get"
    Price,        // not installed, paid: "¥" and the price with two decimals
};

}  // namespace Nimbo
