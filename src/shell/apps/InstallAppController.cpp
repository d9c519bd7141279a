#include "shell/apps/InstallAppController.h"

#include <algorithm>

#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/util/UniError.h"
#include "platform/java/EnginePlayer.h"
#include "platform/java/JavaClass.h"
#include "shell/apps/AppModelJson.h"
#include "shell/apps/PreLoadLogic.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;

bool OnAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

void LogError(const std::string& where, const std::string& info) {
    VadevFramework::UniError::Log("InstallAppController", where, info);
}

bool SamePackage(const std::shared_ptr<AppModel>& model, const std::string& packageName) {
    return model && model->packageName == packageName;
}

void ReplaceOrAppend(AppList& list, const std::shared_ptr<AppModel>& record) {
    bool replaced = false;
    for (auto& model : list) {
        if (!SamePackage(model, record->packageName)) continue;
        model = record;
        replaced = true;
    }
    if (!replaced) list.push_back(record);
}

void RemovePackage(AppList& list, const std::string& packageName) {
    std::erase_if(list, [&](const std::shared_ptr<AppModel>& model) { return SamePackage(model, packageName); });
}

// The first parameter as text, or nothing (logged) when it is not a text.
const std::string* TextParameter(const Engine::ObjectArray& param, const std::string& where) {
    const std::string* text = param.front().As<std::string>();
    if (!text) LogError(where, "the parameter is not a text");
    return text;
}

}  // namespace

void InstallAppController::Initialized() {
    if (m_Registered) return;
    m_Registered = true;
    if (OnAndroid()) {
        isInitFinish = LauncherPluginObj().Get<bool>("isInitFinish");
        if (isInitFinish)
            RequestAppList();
        else
            m_Listeners.Register(AndroidEventID::OnAppListInitFinish,
                                 OnEvent::Bind<&InstallAppController::OnAppListInitFinish>(this));
    }
    m_Listeners.Register(AndroidEventID::OnGetAppList, OnEvent::Bind<&InstallAppController::OnGetAppList>(this));
    m_Listeners.Register(AndroidEventID::AddAppInfo, OnEvent::Bind<&InstallAppController::OnAddAppInfo>(this));
    m_Listeners.Register(AndroidEventID::InstallAPK, OnEvent::Bind<&InstallAppController::InstallApp>(this));
}

void InstallAppController::SetAppModelList(std::optional<AppList> list) { m_AppModelList = std::move(list); }

const AppList* InstallAppController::TMXAppList() {
    if (m_TmxAppList) return &*m_TmxAppList;
    if (!m_AppModelList) return nullptr;
    AppList xr;
    for (const auto& model : *m_AppModelList)
        if (model && model->appFamily == AppModel::kXRFamily) xr.push_back(model);
    m_TmxAppList = std::move(xr);
    return &*m_TmxAppList;
}

const AppList& InstallAppController::InsideARAppList() {
    if (!m_InsideARAppList.empty()) return m_InsideARAppList;
    auto resource = Engine::Resources::Load<Engine::TextAsset>(kInsideARAppListResource);
    if (!resource) {
        LogError("InsideARAppList", std::string("no resource ").append(kInsideARAppListResource));
        return m_InsideARAppList;
    }
    if (auto list = AppModelJson::ParseList(resource->text(), "InsideARAppList")) m_InsideARAppList = std::move(*list);
    return m_InsideARAppList;
}

const Platform::JavaObject& InstallAppController::LauncherPluginObj() {
    if (m_LauncherPluginObj.IsNull())
        m_LauncherPluginObj = Platform::JavaClass(kAppManagerClass).CallStatic<Platform::JavaObject>("getInstance");
    return m_LauncherPluginObj;
}

const Platform::JavaObject& InstallAppController::CurrentActivity() {
    if (m_currentActivity.IsNull())
        m_currentActivity = Platform::JavaClass(Platform::EnginePlayer::kClassName)
                                .GetStatic<Platform::JavaObject>(Platform::EnginePlayer::kCurrentActivity);
    return m_currentActivity;
}

void InstallAppController::RequestAppList() { LauncherPluginObj().Call("getAppList", CurrentActivity()); }

bool InstallAppController::GetAppList(const std::string& json) {
    std::optional<AppList> list = AppModelJson::ParseList(json, "GetAppList");
    if (!list) return false;
    m_AppModelList = std::move(list);
    PreLoadLogic::PreLoadTexture();
    auto& bus = EventSystemManager::Instance();
    bus.Send(AndroidEventID::GetAppListSuccess);
    bus.Send(AndroidEventID::InitJustApp);
    return true;
}

void InstallAppController::AddAppInfo(const std::string& packageName) {
    if (OnAndroid()) LauncherPluginObj().Call("addAppInfo", packageName);
}

std::int64_t InstallAppController::GetAppVersionCode(const std::string& packageName) const {
    if (!m_AppModelList) return 0;
    for (const auto& model : *m_AppModelList)
        if (SamePackage(model, packageName)) return model->versionCode;
    return 0;
}

void InstallAppController::OnGetAppList(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    if (const std::string* text = TextParameter(param, "OnGetAppList")) GetAppList(*text);
}

void InstallAppController::OnAddAppInfo(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    const std::string* text = TextParameter(param, "OnAddAppInfo");
    if (!text) return;
    std::shared_ptr<AppModel> record = AppModelJson::ParseOne(*text, "OnAddAppInfo");
    if (!record) return;
    if (m_AppModelList) ReplaceOrAppend(*m_AppModelList, record);
    if (TMXAppList()) {
        if (record->appFamily == AppModel::kXRFamily)
            ReplaceOrAppend(*m_TmxAppList, record);
        else
            RemovePackage(*m_TmxAppList, record->packageName);
    }
    EventSystemManager::Instance().Send(AndroidEventID::AddedAppInfo, {Engine::Value::FromObject(record)});
}

void InstallAppController::OnAppListInitFinish(int, const Engine::ObjectArray&) {
    if (isInitFinish) return;
    Engine::Debug::Log("OnAppListInitFinish.....................");
    isInitFinish = true;
    RequestAppList();
}

void InstallAppController::InstallApp(int, const Engine::ObjectArray& param) {
    if (param.size() < 2) return;
    const std::string* packageName = param[0].As<std::string>();
    const bool* installed = param[1].As<bool>();
    if (!packageName || !installed) {
        LogError("InstallApp", "the parameters are not a package name and a flag");
        return;
    }
    if (*installed) {
        AddAppInfo(*packageName);
        return;
    }
    if (TMXAppList()) RemovePackage(*m_TmxAppList, *packageName);
    if (m_AppModelList) RemovePackage(*m_AppModelList, *packageName);
}

void InstallAppController::Reset() {
    m_Listeners.UnRegisterAll();
    m_LauncherPluginObj = {};
    m_currentActivity = {};
    m_AppModelList.reset();
    isInitFinish = false;
    m_InsideARAppList.clear();
    m_TmxAppList.reset();
    m_Registered = false;
}

}  // namespace Nimbo
