#pragma once

#include "shell/entry/IEntry.h"

namespace Nimbo {

// The start entry off the phone. There is no Android side to list the
// installed apps or to name a start scene: a missing or empty app list is
// taken from the built-in text resource "applist" (a JSON array of app
// records; a missing or unreadable one leaves the list as it was), and the
// tour's road is the phone's, except that the home is shown directly.
// Stateless; main thread only.
class MockEntry : public IEntry {
public:
    static constexpr const char* kAppListResource = "applist";

    void Entry() override;
};

}  // namespace Nimbo
