/*
 * Keeps a map of store records that GetAppInfo fills through asynchronous-style callbacks, each
 * ending in AddData, and that QueryData reads. AddData also writes or deletes the matching entry
 * in the save file, so the map and the file change together when a record is learned. Removing
 * records touches only the map. ShowTip is independent of the records and shares only the isUpdate
 * flag.
 */
#include "shell/tips/ShowTipManager.h"

#include "framework/tables/TDLanguage.h"
#include "framework/util/UniError.h"
#include "platform/save/SaveSystem.h"
#include "shell/apps/InstallAppController.h"
#include "shell/apps/StoreAppKeyInfo.h"
#include "shell/dialog/Dialog.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/util/LanguageEnum.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::TDLanguageTable;
using VadevFramework::NetworkModule::AppPackageInfo;

}  // namespace

void ShowTipManager::GetAppInfo() {
    languageEnum = LanguageEnum::Value();
    // Only two store languages are asked for: 0 gives "cn", and any other value, such as 2 for
    // Japanese, gives "us".
    language_AppInfo = languageEnum == 0 ? "cn" : "us";
    const AppList* xrApps = InstallAppController::Instance().TMXAppList();
    if (!xrApps) return;
    for (auto app = xrApps->rbegin(); app != xrApps->rend(); ++app) {
        // Empty entries in the list are skipped before their package name is read.
        if (!*app) continue;
        AppDownloadLogic::GetAppInfoDataByPath((*app)->packageName, language_AppInfo,
                                               [](bool success, std::shared_ptr<AppInfoData> record, long) {
                                                   if (!success || !record) return;
                                                   // The key is the package path from the reply, not
                                                   // the name that was asked for, so lookups must use
                                                   // the reply's spelling.
                                                   if (const AppPackageInfo* package = record->FirstPackage())
                                                       Instance().AddData(package->appPackagePath, *record);
                                               });
    }
}

std::shared_ptr<ShowTipManager::AppInfoData> ShowTipManager::QueryData(const std::string& packageName) {
    auto found = m_AppInfoDataDic.find(packageName);
    if (found == m_AppInfoDataDic.end()) return nullptr;
    // Remembers the last record found; a miss returns null and leaves this one as it was. The
    // caller shares the record with the map, so a change made through the pointer shows in later
    // queries.
    appInfoData = found->second;
    return appInfoData;
}

void ShowTipManager::AddData(const std::string& key, const AppInfoData& record) {
    // A second record for a known key changes neither the map nor the save file, even when its
    // price differs.
    if (m_AppInfoDataDic.count(key)) return;
    const AppPackageInfo* package = record.FirstPackage();
    if (!package) {
        VadevFramework::UniError::Log("ShowTipManager", "AddData", "a store record without a package");
        return;
    }
    m_AppInfoDataDic[key] = std::make_shared<AppInfoData>(record);
    auto& save = Platform::SaveSystem::Instance();
    // A price of 5 saves the key info, replacing what was stored for that package; a price of 0
    // removes an entry left from when the app had a price.
    if (record.data->storeAppPrice > 0) {
        StoreAppKeyInfo info{record.timestamp, record.data->appId, record.data->languageType, package->appPackagePath,
                             record.data->storeAppPrice};
        save.Save(package->appPackagePath, info, StoreAppKeyInfo::kSaveFile);
    } else if (save.KeyExists(package->appPackagePath, StoreAppKeyInfo::kSaveFile)) {
        save.DeleteKey(package->appPackagePath, StoreAppKeyInfo::kSaveFile);
    }
}

// The save file keeps its entry, and a record already handed out lives on through its shared
// pointer.
void ShowTipManager::RemoveData(const std::string& key) { m_AppInfoDataDic.erase(key); }

void ShowTipManager::Clear() {
    m_AppInfoDataDic.clear();
    appInfoData.reset();
}

void ShowTipManager::ShowTip() {
    Dialog::Show(TDLanguageTable::Get("ForcedUpdateTip"), TDLanguageTable::Get("ForcedUpdateInfo"),
                 TDLanguageTable::Get("ForcedUpdateOn"), TDLanguageTable::Get("ForcedUpdateOff"), true, true, false,
                 false,
                 [] {
                     VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(
                         VadevFramework::SDKAdapter::DataAnalysisDefine::NIMBO_ARSTORE,
                         VadevFramework::SDKAdapter::DataAnalysisDefine::ARSTORE_MYAPPLIBRARY, {});
                     auto& views = VadevFramework::UIManager::Instance();
                     // Everything open is closed first; in the opposite order QuitAll would close
                     // the library view just entered.
                     views.QuitAll();
                     views.Enter(kMyAppLibraryView, VadevFramework::EnterOptions::PushStack);
                     Instance().isUpdate = true;
                     Dialog::Quit();
                 },
                 {});
}

}  // namespace Nimbo
