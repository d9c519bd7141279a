#pragma once

#include <string>

#include "store/flow/StoreAppState.h"

namespace Nimbo {

// What the store app flow shows through the place that holds it (the details
// page's buy button, a library tile, a Rar Uvo / My Apps card, a topic card).
// The flow calls it on the main thread, from its entry points and its
// progress routine; a holder only draws and keeps no state of the flow.
class IStoreAppFlowHolder {
public:
    virtual ~IStoreAppFlowHolder() = default;

    // The button's (the tile's) text, ready to show: read from the language
    // table, a price text, or the app's name.
    virtual void ShowText(const std::string& text) = 0;
    // The bar (the tile's fill) at the download's progress, 0 to 1.
    virtual void ShowProgress(float progress) = 0;
    // The state behind the last text, for the holder's icons.
    virtual void ShowState(StoreAppState state) { (void)state; }
    // A download that this holder's flow completes has finished, before the
    // install is asked for (the tile hides its overlay and delete button).
    virtual void OnDownloadComplete() {}
};

}  // namespace Nimbo
