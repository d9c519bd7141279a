#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/cloud/AppInfoData.h"
#include "shell/cloud/NetworkUtility.h"

namespace VadevFramework::NetworkModule {

// Asks the AR service for the store record of one app, by store app id or
// by Android package name. The ids and names are percent-encoded into the
// address. (true, record) only for a success status whose text reads as a
// record; (false, null) otherwise; with the reply's status. Holds no state; requests do not wait for
// each other. Main thread only.
class QueryAppInfoTask {
public:
    using Callback = RecordCallback<AppInfoData>;

    // GET AR_SERVICE + "out/storeApp/previewStoreAppInfo/" + AppId + "/" + languageType.
    void Query(const std::string& AppId, const std::string& languageType, Callback callback) const;
    // GET AR_SERVICE + "out/storeApp/getStoreAppInfoByPath/" + languageType + "?path=" + packagePath.
    void QueryByPath(const std::string& packagePath, const std::string& languageType, Callback callback) const;

private:
    static void Get(std::string url, Callback callback);
};

}  // namespace VadevFramework::NetworkModule
