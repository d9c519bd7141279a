#pragma once

#include <cstdint>
#include <memory>

#include "shell/apps/AppModel.h"
#include "shell/cloud/AppInfoData.h"

namespace Nimbo {

// Opens an installed store app for the store app flow: AppEventID::OpenApp
// with the installed AppModel, and the XR app through OpenAppLogic with the
// business id of a paid app. Main thread only.
class StoreAppOpener {
public:
    StoreAppOpener() = delete;

    // Every installed entry of the record's package. With the minimum-version
    // check (the library tile), an entry below the record's minimum version
    // shows the forced-update dialog instead, and an opened one is recorded
    // as "Nimbo_Applist" with the app's name.
    static void OpenInstalled(const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& record,
                              bool checksMinimumVersion);
    // A card bound to an installed app alone (My Apps): opened with the
    // business id saved in "LocalStoreInfo.es3", then OpenApp.
    static void OpenCardModel(const std::shared_ptr<AppModel>& model);
    // A library tile bound to an installed XR app alone: the store record
    // cached for installed XR apps (minimum-version check, its package and
    // business id), else the saved business id; "Nimbo_Applist" with the
    // installed app's name.
    static void OpenTileModel(const std::shared_ptr<AppModel>& model);

private:
    static bool BelowMinimumVersion(const VadevFramework::NetworkModule::AppData& app, std::int64_t versionCode);
};

}  // namespace Nimbo
