/*
 * Routes a request to open an installed app down one of two paths, and starts or closes 2D
 * windows. OpenApp checks the installed list, sends an XR package to OpenTMXApp, and for other
 * packages only shows the launch icon and sends OnOpenApp; the window itself starts in RunApp.
 * OpenApp and RunApp both ask MayRunWindow, and they share one cached running-app model, which
 * CloseAll drops.
 */
#include "shell/apps/OpenAppLogic.h"

#include <vector>

#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/util/UniError.h"
#include "shell/android/AndroidUtils.h"
#include "shell/apps/InstallAppController.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::EventSystemManager;

// Whether one more window of the app may run; false (logged) without a model.
bool MayRunWindow(const std::shared_ptr<IRunningAppListModel>& model, const std::string& pkgName, const char* func) {
    if (!model) {
        VadevFramework::UniError::Log("OpenAppLogic", func, "no running-app model");
        return false;
    }
    // With a limit of 3, a count of 2 lets another package through and a count of 3 refuses it; a
    // package already running is refused at any count.
    return model->Count() < OpenAppLogic::kMaxWindows && !model->IsAppRunning(pkgName);
}

}  // namespace

std::shared_ptr<IRunningAppListModel> OpenAppLogic::AppListModel() {
    // A failed resolve leaves the cache empty, so the next call asks the container again.
    if (!m_AppListModel) m_AppListModel = VadevFramework::Container::Resolve<IRunningAppListModel>();
    return m_AppListModel;
}

bool OpenAppLogic::Contain(const std::string& pkgName) {
    const AppList* list = InstallAppController::Instance().AppModelList();
    if (!list) return false;
    for (const auto& model : *list)
        if (model && model->packageName == pkgName) return true;
    return false;
}

bool OpenAppLogic::CheckFamily(const std::string& pkgName) {
    const AppList* list = InstallAppController::Instance().AppModelList();
    // Without a list nothing is known to be XR. OpenApp does not get this far in that case, since
    // Contain has already answered false.
    if (!list) return true;
    for (const auto& model : *list)
        if (model && model->packageName == pkgName && model->appFamily == AppModel::kXRFamily) return false;
    return true;
}

void OpenAppLogic::OpenApp(const std::string& pkgName, std::shared_ptr<Engine::Sprite> icon, glm::vec3 oriPos,
                           glm::vec2 size, float radiusbuce, float widthDevideHeight) {
    if (!Contain(pkgName)) return;
    // The XR path leaves before the window limit is checked, so running 2D windows do not hold it
    // back. It passes no business id.
    if (!CheckFamily(pkgName)) {
        OpenTMXApp(pkgName, std::nullopt);
        return;
    }
    if (!MayRunWindow(AppListModel(), pkgName, "OpenApp")) return;
    VadevFramework::UIManager::Instance().Enter(kTempIconView);
    EventSystemManager::Instance().Send(
        VadevFramework::ViewEventID::OnOpenApp,
        {pkgName, Engine::Value::FromObject(std::move(icon)),
         Engine::Value::FromObject(std::make_shared<glm::vec3>(oriPos)),
         Engine::Value::FromObject(std::make_shared<glm::vec2>(size)), radiusbuce, widthDevideHeight});
}

void OpenAppLogic::OpenTMXApp(const std::string& pkgName, const Platform::JavaString& businessId) {
    EventSystemManager::Instance().Send(VadevFramework::EngineEventID::ON_APPLICATION_PAUSE, {true});
    AndroidUtils::OpenTMXApp(pkgName, businessId);
}

void OpenAppLogic::RunApp(const std::string& pkgName) {
    std::shared_ptr<IRunningAppListModel> model = AppListModel();
    // The limit is tested again because other windows may have started since OpenApp. If two
    // packages both passed at a count of 2, the first brings it to 3 and the second is refused
    // here.
    if (MayRunWindow(model, pkgName, "RunApp")) model->RunNewApp(pkgName);
}

void OpenAppLogic::CloseAll() {
    if (std::shared_ptr<IRunningAppListModel> model = AppListModel()) {
        std::vector<std::string> packages;
        for (const auto& app : model->RunningAppList())
            if (app) packages.push_back(app->PkgName());
        for (const std::string& pkgName : packages)
            EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::CloseApp, {pkgName});
    }
    // Dropped even when nothing was running, so that the next use resolves whatever model is
    // registered by then.
    m_AppListModel = nullptr;
}

}  // namespace Nimbo
