#pragma once

#include <memory>
#include <string>

#include "shell/cloud/AppInfoData.h"

namespace Nimbo {

// The cache of the installed XR apps' store records and its forced-update
// dialog, as the home reaches them: the shell's tip manager registers itself
// under this interface. Until it does, the container logs "Unregistered"
// and callers take the path of an app without a cached record. Main thread
// only.
class IShowTipManager {
public:
    virtual ~IShowTipManager() = default;

    // Asks the cloud for the store record of every installed XR app and caches the answers.
    virtual void GetAppInfo() = 0;
    // The cached record of a package, or null.
    virtual std::shared_ptr<const VadevFramework::NetworkModule::AppInfoData> QueryData(const std::string& packageName) = 0;
    // The forced-update dialog.
    virtual void ShowTip() = 0;
};

}  // namespace Nimbo
