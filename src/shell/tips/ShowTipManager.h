#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "shell/cloud/AppInfoData.h"

namespace Nimbo {

// The store records of the installed XR apps, by package name, which the
// screens consult before they open an XR app, and the forced-update tip
// that leads the wearer to My Apps. The first record learned for a package
// stays (until RemoveData or Clear); learning one also keeps
// "LocalStoreInfo.es3" in step: a paid app's StoreAppKeyInfo is saved under
// its package name, a free app's key is deleted. Main thread only.
class ShowTipManager : public VadevFramework::Singleton<ShowTipManager> {
public:
    using AppInfoData = VadevFramework::NetworkModule::AppInfoData;
    static constexpr int kMyAppLibraryView = 39;

    // Asks the store for the record of every installed XR app, the last first.
    void GetAppInfo();
    // Null when no record is known for the package.
    std::shared_ptr<AppInfoData> QueryData(const std::string& packageName);
    void AddData(const std::string& key, const AppInfoData& appInfoData);
    void RemoveData(const std::string& key);
    void Clear();
    // The forced-update dialog; its use button leads to My Apps.
    void ShowTip();

    bool IsUpdate() const { return isUpdate; }
    void SetIsUpdate(bool value) { isUpdate = value; }
    const std::string& LanguageAppInfo() const { return language_AppInfo; }

private:
    friend class VadevFramework::Singleton<ShowTipManager>;
    ShowTipManager() = default;

    int languageEnum = 0;
    std::string language_AppInfo = "cn";
    std::shared_ptr<AppInfoData> appInfoData;
    std::map<std::string, std::shared_ptr<AppInfoData>> m_AppInfoDataDic;
    bool isUpdate = false;
};

}  // namespace Nimbo
