#include "home/desktop/DeskTopPresenter.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/core/Container.h"
#include "framework/events/EventFlag.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/AppEventID.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tasks/Timer.h"
#include "home/desktop/AppListIconLogic.h"
#include "home/desktop/DeskTopNode.h"
#include "shell/android/AndroidUtils.h"
#include "shell/apps/InstallAppController.h"
#include "shell/apps/JustAppLogic.h"
#include "shell/apps/OpenAppEvent.h"
#include "shell/apps/OpenAppLogic.h"
#include "shell/commands/CommandFactory.h"
#include "shell/commands/CommandRunner.h"
#include "shell/device/SystemPower.h"
#include "shell/device/SystemTime.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "shell/tips/ShowTipManager.h"
#include "shell/util/LanguageEnum.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::TDLanguageTable;
using VadevFramework::UIManager;
using VadevFramework::SDKAdapter::DataAnalysisDefine;

constexpr int kRecommendView = static_cast<int>(ViewId::HomeRecommendView);
constexpr int kBuiltInAppView = static_cast<int>(ViewId::BuiltInAppView);
constexpr int kTopBannerView = static_cast<int>(ViewId::TopBannerView);
constexpr int kShortcutView = static_cast<int>(ViewId::ShortcutView);

void Dock(const std::string& label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_DOCK, label, {});
}

std::shared_ptr<IOfflineVoiceCommandLogic> Voice() {
    return VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
}

bool Listed(const AppList* list, const std::string& packageName) {
    return list && std::any_of(list->begin(), list->end(),
                               [&](const auto& app) { return app && app->packageName == packageName; });
}

// A saved slot as a shared record, or null when it is empty or holds no name.
std::shared_ptr<AppModel> Slot(const std::optional<AppModel>& saved) {
    if (!saved || saved->appName.empty()) return nullptr;
    return std::make_shared<AppModel>(*saved);
}

std::optional<AppModel> Saved(const std::shared_ptr<AppModel>& model) {
    if (!model) return std::nullopt;
    return *model;
}

}  // namespace

const std::vector<std::string>& DeskTopPresenter::DockAppNames() {
    static const std::vector<std::string> names{"Browser", "Cinema", "Phone App", "AR Store", "APP List"};
    return names;
}

void DeskTopPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_Model);
    fields.Field(AvatarModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void DeskTopPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    m_Listeners.Register(VadevFramework::AppEventID::OpenApp, OnEvent::Bind<&DeskTopPresenter::OnJustApp>(this));
    m_Listeners.Register(VadevFramework::ViewEventID::OnShortcut, OnEvent::Bind<&DeskTopPresenter::OnShortcut>(this));
    m_Listeners.Register(AndroidEventID::InstallAPK, OnEvent::Bind<&DeskTopPresenter::InstallComplete>(this));
    m_Listeners.Register(VadevFramework::AvatarEventID::ResetRecord,
                         OnEvent::Bind<&DeskTopPresenter::OnResetRecord>(this));
    UIManager::Instance().Preload(kBuiltInAppView, true);
    isInstallChannel = AndroidUtils::isAppInstalled(m_View->IqiyiPackageName());
}

void DeskTopPresenter::ReleaseWordsAndTimer() {
    // The words' actions and the timer reach this presenter: none may outlive it.
    if (m_VoiceRegistered) UnRegisterVoice();
    if (m_UserLockTimerId != -1) VadevFramework::Timer::Instance().Cancel(m_UserLockTimerId);
    m_UserLockTimerId = -1;
}

DeskTopPresenter::~DeskTopPresenter() { ReleaseWordsAndTimer(); }

void DeskTopPresenter::OnDestroy() {
    m_Listeners.UnRegisterAll();
    ReleaseWordsAndTimer();
    PresenterBase::OnDestroy();
}

void DeskTopPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    SystemPower::UpdatePower(m_View->PowerFillImage());
    SystemTime::UpdateDockTime(m_View->TimeText());
    m_View->SetIqiyiICon(isInstallChannel);
    RegisterVoice();
    m_Listeners.Register(AndroidEventID::InitJustApp, OnEvent::Bind<&DeskTopPresenter::InitJustApp>(this));
    VadevFramework::ThreeDofManager& threeDof = VadevFramework::ThreeDofManager::Instance();
    if (!threeDof.IsPromptDoneForThisVersion() && threeDof.IsThreeDofEnable()) threeDof.ThreeDofPromptInfoActive();
}

void DeskTopPresenter::OnHideStart() {
    UnRegisterVoice();
    PresenterBase::OnHideStart();
    SystemPower::CancelPowerTimer();
    SystemTime::CancelTime();
    EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OnBuiltInAppTouchClose);
    if (m_Model) m_Model->SetAppListShow(false);
    isShortcut = false;
    m_View->CloseSettingHover();
    m_Listeners.UnRegister(AndroidEventID::InitJustApp, OnEvent::Bind<&DeskTopPresenter::InitJustApp>(this));
    UIManager::Instance().Quit(kShortcutView, VadevFramework::QuitOptions::LeaveStack);
}

// ---- Dock buttons

void DeskTopPresenter::OnAppListBtnClick() {
    UIManager& manager = UIManager::Instance();
    manager.Quit(kShortcutView, VadevFramework::QuitOptions::LeaveStack);
    isShortcut = false;
    m_View->CloseSettingHover();
    bool shown = m_Model && m_Model->AppListShow();
    if (shown) {
        ShowHomeViewLogic::ShowHome();
        shown = false;
    } else {
        manager.Quit(kTopBannerView, VadevFramework::QuitOptions::LeaveStack);
        manager.Enter(kBuiltInAppView, VadevFramework::EnterOptions::CombineStackTop);
        Dock(DataAnalysisDefine::DOCK_APPLIST);
        shown = true;
    }
    if (m_Model) m_Model->SetAppListShow(shown);
}

void DeskTopPresenter::OnWebBrowserBtnClick() { CommandRunner::Execute(CommandID::BrowserNav); }

void DeskTopPresenter::OnRecommendBtnClick() {
    UIManager::Instance().QuitAll(VadevFramework::QuitOptions::None);
    UIManager::Instance().Enter(kRecommendView, VadevFramework::EnterOptions::PushStack);
    Dock(DataAnalysisDefine::DOCK_CINEMA);
}

void DeskTopPresenter::OnMirrorBtnClick() { CommandRunner::Execute(CommandID::ScreenMirror); }

void DeskTopPresenter::OnAppStoreBtnClick() { CommandRunner::Execute(CommandID::ARStore); }

void DeskTopPresenter::OnSettingBtnClick() {
    const bool wasOpen = isShortcut;
    isShortcut = !isShortcut;
    if (wasOpen) {
        UIManager::Instance().Quit(kShortcutView, VadevFramework::QuitOptions::LeaveStack);
    } else {
        UIManager::Instance().Enter(kShortcutView, VadevFramework::EnterOptions::PushStack);
        Dock(DataAnalysisDefine::DOCK_SHORTCUT);
    }
    if (VadevFramework::UIBtnOnHover* hover = m_View->SettingHover()) hover->SetSelectState(isShortcut);
}

void DeskTopPresenter::OnUserBtnClick() {
    Dock(DataAnalysisDefine::DOCK_AVATAR);
    CommandRunner::Execute(CommandID::Avatar);
    if (AvatarModel) AvatarModel->SetIsFullBody(true);
}

void DeskTopPresenter::OnChannelBtnClick() {
    const std::string& package = m_View->IqiyiPackageName();
    isInstallChannel = AndroidUtils::isAppInstalled(package);
    if (isInstallChannel) {
        OpenAppLogic::OpenTMXApp(package, std::nullopt);
        return;
    }
    if (auto command = CommandFactory().Create("AppDetails", m_View->IqiyiStoreId(), UseType::None)) command->Execute();
}

// ---- Events

void DeskTopPresenter::OnShortcut(int, const Engine::ObjectArray& param) {
    auto flag = VadevFramework::EventFlag(param, "DeskTopPresenter.OnShortcut");
    if (!flag) return;
    isShortcut = *flag;
    if (!isShortcut) m_View->CloseSettingHover();
}

void DeskTopPresenter::OnJustApp(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    if (auto model = param[0].AsObject<AppModel>()) SetJustUseApp(model);
}

void DeskTopPresenter::OnResetRecord(int, const Engine::ObjectArray&) {
    VadevFramework::UIOnHoverTap* user = m_View->UserBtn();
    if (!user) return;
    user->SetInteractable(false);
    VadevFramework::Timer& timer = VadevFramework::Timer::Instance();
    if (m_UserLockTimerId != -1) timer.Cancel(m_UserLockTimerId);
    m_UserLockTimerId = timer.Post2Really(
        [this, button = Engine::Ref<VadevFramework::UIOnHoverTap>(user)](int) {
            m_UserLockTimerId = -1;
            if (VadevFramework::UIOnHoverTap* live = button.Get()) live->SetInteractable(true);
        },
        kUserLockSeconds, 1);
}

void DeskTopPresenter::InstallComplete(int, const Engine::ObjectArray& param) {
    if (param.size() < 2) return;
    const std::string package = param[0].ToString();
    auto installed = VadevFramework::EventFlag(param, "DeskTopPresenter.InstallComplete", 1);
    if (!installed) return;
    std::vector<DeskTopNode*>& nodes = m_View->NodeList();
    if (!*installed && !nodes.empty()) {
        auto found = std::find_if(nodes.begin(), nodes.end(), [&](DeskTopNode* node) {
            return node->AppModel() && node->AppModel()->packageName == package;
        });
        if (found != nodes.end()) {
            Engine::Object::Destroy((*found)->gameObject());
            nodes.erase(found);
            if (!nodes.empty()) {
                oldAppPackageName = nodes.front()->AppModel()->packageName;
                JustAppLogic::SetAppModelValue_1(Saved(nodes.front()->AppModel()));
            } else {
                oldAppPackageName = package;
                JustAppLogic::SetAppModelValue_1(std::nullopt);
            }
            JustAppLogic::SetAppModelValue_2(std::nullopt);
        }
        m_View->SetContentRect();
    }
    if (package == m_View->IqiyiPackageName()) {
        isInstallChannel = *installed;
        m_View->SetIqiyiICon(*installed);
    }
}

// ---- Recent tiles

void DeskTopPresenter::SetJustUseApp(const std::shared_ptr<AppModel>& appModel) {
    if (!appModel) return;
    if (LanguageEnum::Value() == 0 && appModel->appName == TDLanguageTable::Get("iQIYIAR")) return;
    const auto& dockNames = DockAppNames();
    if (std::find(dockNames.begin(), dockNames.end(), appModel->appName) != dockNames.end()) return;
    m_View->AddInterval();
    std::vector<DeskTopNode*>& nodes = m_View->NodeList();
    const bool isNew = oldAppPackageName != appModel->packageName;
    if (nodes.size() < 2) {
        if (isNew) {
            if (DeskTopNode* node = m_View->AddInsideNode(appModel)) nodes.push_back(node);
            oldAppPackageName = appModel->packageName;
        }
        if (nodes.size() > 1)
            JustAppLogic::SetAppModelValue_2(*appModel);
        else
            JustAppLogic::SetAppModelValue_1(*appModel);
    } else if (isNew) {
        std::shared_ptr<AppModel> right = nodes[1]->AppModel();
        oldAppPackageName = appModel->packageName;
        if (right) {
            if (right->packageName == appModel->packageName) return;
            nodes[1]->SetData(appModel);
            nodes[0]->SetData(right);
            JustAppLogic::SetAppModelValue_1(*right);
            JustAppLogic::SetAppModelValue_2(*appModel);
        }
    }
    m_View->SetContentRect();
}

void DeskTopPresenter::InitJustApp(int, const Engine::ObjectArray&) {
    // Only the first restore of a shown dock puts the saved apps back: a
    // later one would add the slot-1 app again as the newest and swap them.
    if (!m_View->NodeList().empty()) return;
    std::shared_ptr<AppModel> first = Slot(JustAppLogic::AppModelValue_1());
    if (!first) return;
    appModel_1 = first;
    InstallAppController& apps = InstallAppController::Instance();
    if (first->appFamily == AppModel::kBuiltInFamily) {
        if (Listed(&apps.InsideARAppList(), first->packageName)) {
            SetJustUseApp(first);
        } else {
            std::shared_ptr<AppModel> second = Slot(JustAppLogic::AppModelValue_2());
            if (!second) return;
            CheckAppEffective(second);
            JustAppLogic::SetAppModelValue_2(std::nullopt);
        }
    } else if (first->appFamily == AppModel::kXRFamily) {
        if (Listed(apps.AppModelList(), first->packageName)) SetJustUseApp(first);
    }
    if (std::shared_ptr<AppModel> second = Slot(JustAppLogic::AppModelValue_2())) CheckAppEffective(second);
}

void DeskTopPresenter::CheckAppEffective(const std::shared_ptr<AppModel>& appModel) {
    InstallAppController& apps = InstallAppController::Instance();
    if (appModel->appFamily == AppModel::kBuiltInFamily) {
        if (Listed(&apps.InsideARAppList(), appModel->packageName)) SetJustUseApp(appModel);
    } else if (appModel->appFamily == AppModel::kXRFamily) {
        if (Listed(apps.AppModelList(), appModel->packageName)) SetJustUseApp(appModel);
    }
}

// ---- Voice words

void DeskTopPresenter::RegisterVoice() {
    auto voice = Voice();
    if (!voice) return;
    std::vector<std::string> keys;
    std::vector<IOfflineVoiceCommandLogic::Callback> actions;
    std::vector<std::string> combines;
    if (m_Model)
        for (const auto& app : m_Model->VoiceAppList()) {
            keys.push_back(m_OpenKey);
            combines.push_back(TDLanguageTable::Get(app->appName));
            actions.push_back([this, app] { OpenInsideARApp(app); });
        }
    const AppList* xrApps = InstallAppController::Instance().TMXAppList();
    if (xrApps && !xrApps->empty()) {
        for (const auto& app : *xrApps) {
            keys.push_back(m_OpenKey);
            combines.push_back(app->appName);
            actions.push_back([this, app] { OpenOtherApp(app); });
            m_XRWords.push_back(app->appName);
        }
    } else {
        m_Listeners.Register(AndroidEventID::GetAppListSuccess,
                             OnEvent::Bind<&DeskTopPresenter::OnGetAppListSuccess>(this));
    }
    voice->RegisterInstructList(keys, actions, combines);
    voice->RegisterVoice(
        m_OpenKey, [this] { OnMirrorBtnClick(); }, TDLanguageTable::Get(kPhoneAppKey), false);
    m_VoiceRegistered = true;
}

void DeskTopPresenter::OnGetAppListSuccess(int, const Engine::ObjectArray&) {
    m_Listeners.UnRegister(AndroidEventID::GetAppListSuccess,
                           OnEvent::Bind<&DeskTopPresenter::OnGetAppListSuccess>(this));
    ShowTipManager::Instance().GetAppInfo();
    auto voice = Voice();
    const AppList* xrApps = InstallAppController::Instance().TMXAppList();
    if (!voice || !xrApps) return;
    std::vector<std::string> keys;
    std::vector<IOfflineVoiceCommandLogic::Callback> actions;
    std::vector<std::string> combines;
    for (const auto& app : *xrApps) {
        keys.push_back(m_OpenKey);
        combines.push_back(app->appName);
        actions.push_back([this, app] { OpenOtherApp(app); });
        m_XRWords.push_back(app->appName);
    }
    voice->RegisterInstructList(keys, actions, combines);
}

void DeskTopPresenter::UnRegisterVoice() {
    m_VoiceRegistered = false;
    std::vector<std::string> keys;
    std::vector<std::string> combines;
    if (m_Model)
        for (const auto& app : m_Model->VoiceAppList()) {
            keys.push_back(m_OpenKey);
            combines.push_back(TDLanguageTable::Get(app->appName));
        }
    // The XR words registered, not the current list: an app uninstalled
    // while the desktop shows is already gone from it.
    for (const std::string& name : m_XRWords) {
        keys.push_back(m_OpenKey);
        combines.push_back(name);
    }
    m_XRWords.clear();
    m_Listeners.UnRegister(AndroidEventID::GetAppListSuccess,
                           OnEvent::Bind<&DeskTopPresenter::OnGetAppListSuccess>(this));
    auto voice = Voice();
    if (!voice) return;
    voice->UnRegisterInstructList(keys, combines);
    voice->UnRegisterVoice(m_OpenKey, TDLanguageTable::Get(kPhoneAppKey));
}

void DeskTopPresenter::OpenInsideARApp(const std::shared_ptr<AppModel>& appModel) {
    if (appModel->appFamily != AppModel::kBuiltInFamily) return;
    auto id = CommandRunner::IdOf(appModel->packageName, "DeskTopPresenter.OpenInsideARApp");
    if (!id) return;
    SendOpenAppEvent(appModel);
    CommandRunner::Execute(*id);
}

void DeskTopPresenter::OpenOtherApp(const std::shared_ptr<AppModel>& appModel) {
    if (appModel->appFamily <= 0) return;
    AppListIconLogic::LoadTexture(appModel->iconUri, [appModel](std::shared_ptr<Engine::Sprite> sprite) {
        if (!sprite) return;
        SendOpenAppEvent(appModel);
        OpenAppLogic::OpenApp(appModel->packageName, std::move(sprite), glm::vec3(0), glm::vec2(0), 0, 0);
    });
}

}  // namespace Nimbo
