#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Value.h"
#include "framework/core/Singleton.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "platform/java/JavaObject.h"
#include "shell/apps/AppModel.h"

namespace Nimbo {

// The installed apps as the Android side reports them: the full list (none
// until the first "GET_APPLIST", each later one replacing it whole), the XR
// apps (built from the full list on first request, then following single
// installs and removals only), and the built-in entries shipped with the
// shell (the text resource "ARapplist").
//
// Start-up asks the Android side's app manager for the list once: at once
// when the manager has finished collecting the apps, else on its
// "APPLIST_INIT_FINISH". "PACKAGE_UPDATE" with true asks for the app's fresh
// record, which arrives as "ADD_APPINFO"; with false it removes the app.
// An XR app's fresh record replaces (or joins) it in the XR list; any other
// record leaves the XR list without that package, so a 2D app is never taken
// for an XR app. A list or record that does not parse is logged and changes
// nothing; a record with a missing field takes the field's default.
//
// Java calls are made only when running on Android. Main thread only; the
// messages reach it through the event bus.
class InstallAppController : public VadevFramework::Singleton<InstallAppController> {
public:
    static constexpr const char* kAppManagerClass = "com.quorvel.mobile.nimbo.utils.InstallAppManager";
    static constexpr const char* kInsideARAppListResource = "ARapplist";

    void Initialized();

    // Null until a list has arrived (or the mock entry set one).
    const AppList* AppModelList() const { return m_AppModelList ? &*m_AppModelList : nullptr; }
    void SetAppModelList(std::optional<AppList> list);
    // Null while there is no full list.
    const AppList* TMXAppList();
    const AppList& InsideARAppList();
    bool IsInitFinish() const { return isInitFinish; }

    const Platform::JavaObject& LauncherPluginObj();
    const Platform::JavaObject& CurrentActivity();

    // Replaces the full list from JSON text; false (logged, nothing changed) when it does not parse.
    bool GetAppList(const std::string& json);
    void AddAppInfo(const std::string& packageName);
    // 0 when the package is not listed.
    std::int64_t GetAppVersionCode(const std::string& packageName) const;

    void OnGetAppList(int key, const Engine::ObjectArray& param);
    void OnAddAppInfo(int key, const Engine::ObjectArray& param);
    void OnAppListInitFinish(int key, const Engine::ObjectArray& param);
    void InstallApp(int key, const Engine::ObjectArray& param);

    // Unregisters and forgets everything (tests: a new process).
    void Reset();

private:
    friend class VadevFramework::Singleton<InstallAppController>;
    InstallAppController() = default;

    void RequestAppList();

    Platform::JavaObject m_LauncherPluginObj;
    Platform::JavaObject m_currentActivity;
    std::optional<AppList> m_AppModelList;
    bool isInitFinish = false;
    AppList m_InsideARAppList;
    std::optional<AppList> m_TmxAppList;
    bool m_Registered = false;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
