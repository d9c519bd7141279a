#include "store/flow/StoreAppOpener.h"

#include "shell/apps/InstallAppController.h"
#include "shell/apps/OpenAppEvent.h"
#include "shell/apps/OpenAppLogic.h"
#include "shell/apps/StoreAppKeyInfo.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/tips/ShowTipManager.h"
#include "store/flow/StoreAppFlow.h"

namespace Nimbo {

using VadevFramework::NetworkModule::AppData;
using VadevFramework::NetworkModule::AppInfoData;
using VadevFramework::SDKAdapter::DataAnalysisDefine;
using VadevFramework::SDKAdapter::DataAnalysisMgr;

bool StoreAppOpener::BelowMinimumVersion(const AppData& app, std::int64_t versionCode) {
    return app.useMinVersion && app.minimumVersionCode && versionCode < *app.minimumVersionCode;
}

void StoreAppOpener::OpenInstalled(const std::shared_ptr<AppInfoData>& record, bool checksMinimumVersion) {
    const std::shared_ptr<AppInfoData> held = record;  // listeners of OpenApp may rebind the flow
    const AppData& app = *held->data;
    const std::string package = app.appPackageList.front().appPackagePath;
    const AppList* installed = InstallAppController::Instance().AppModelList();
    if (!installed) return;
    for (const std::shared_ptr<AppModel>& model : AppList(*installed)) {
        if (!model || model->packageName != package) continue;
        if (checksMinimumVersion) {
            if (BelowMinimumVersion(app, model->versionCode)) {
                ShowTipManager::Instance().ShowTip();
                continue;
            }
            DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_APPLIST, app.appName, {});
        }
        SendOpenAppEvent(model);
        OpenAppLogic::OpenTMXApp(package, StoreAppFlow::BusinessId(app));
    }
}

void StoreAppOpener::OpenCardModel(const std::shared_ptr<AppModel>& model) {
    const std::shared_ptr<AppModel> held = model;
    const std::optional<StoreAppKeyInfo> saved = StoreAppKeyInfo::Load(held->packageName);
    OpenAppLogic::OpenTMXApp(held->packageName, saved ? saved->BusinessId() : std::nullopt);
    SendOpenAppEvent(held);
}

void StoreAppOpener::OpenTileModel(const std::shared_ptr<AppModel>& model) {
    const std::shared_ptr<AppModel> held = model;
    const std::shared_ptr<AppInfoData> cached = ShowTipManager::Instance().QueryData(held->packageName);
    if (!cached || !cached->data || cached->data->appPackageList.empty()) {
        const std::optional<StoreAppKeyInfo> saved = StoreAppKeyInfo::Load(held->packageName);
        DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_APPLIST, held->appName, {});
        SendOpenAppEvent(held);
        OpenAppLogic::OpenTMXApp(held->packageName, saved ? saved->BusinessId() : std::nullopt);
        return;
    }
    const AppData& app = *cached->data;
    if (BelowMinimumVersion(app, held->versionCode)) {
        ShowTipManager::Instance().ShowTip();
        return;
    }
    DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_APPLIST, held->appName, {});
    SendOpenAppEvent(held);
    OpenAppLogic::OpenTMXApp(app.appPackageList.front().appPackagePath, StoreAppFlow::BusinessId(app));
}

}  // namespace Nimbo
