/*
 * Filters the installed apps into one list and wraps each entry in a record in a second list of
 * the same order, both kept once filled.
 */
#include "home/projection/ScreenMirroringModel.h"

#include "platform/save/SaveSystem.h"
#include "shell/android/AndroidUtils.h"
#include "shell/apps/InstallAppController.h"

namespace Nimbo {

bool ScreenMirroringModel::Hidden(const AppModel& app) const {
    // An appName of "Clock" is looked up as "ClockAPP".
    return Platform::SaveSystem::Instance().Load<bool>(app.appName + "APP", false, m_DeleteSavePath);
}

const AppList& ScreenMirroringModel::ARAppList() {
    // Empty counts as not built yet: a call made too early returns nothing and a later one tries
    // again.
    if (!m_ARAppList.empty()) return m_ARAppList;
    const AppList* installed = InstallAppController::Instance().AppModelList();
    if (!installed || !AndroidUtils::GetWindowServiceState()) return m_ARAppList;
    for (const auto& app : *installed)
        if (app && app->appFamily != AppModel::kXRFamily && !Hidden(*app)) m_ARAppList.push_back(app);
    return m_ARAppList;
}

const std::vector<std::shared_ptr<ARAppData>>& ScreenMirroringModel::ARAppDataList() {
    if (!m_ARAppDataList.empty()) return m_ARAppDataList;
    for (const auto& app : ARAppList()) m_ARAppDataList.push_back(std::make_shared<ARAppData>(ARAppData{app, {}}));
    return m_ARAppDataList;
}

}  // namespace Nimbo
