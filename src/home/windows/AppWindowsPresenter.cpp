#include "home/windows/AppWindowsPresenter.h"

#include <exception>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tasks/Timer.h"
#include "framework/util/UniError.h"
#include "home/windows/WindowNode.h"
#include "shell/navigation/BackLogic.h"
#include "shell/toast/Toast.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::PointerRayEventID;
using VadevFramework::ViewEventID;

constexpr const char* kKeyboardToast = "键盘输入请在手机里面操作";
constexpr float kKeyboardToastSeconds = 3;
constexpr int kKeyboardShown = 0;

BackLogic::Action WindowsBackHandler(AppWindowsPresenter* presenter) {
    return BackLogic::Action::Bind<&AppWindowsPresenter::OnBackBtnDown>(presenter);
}

std::optional<AppOrientation> OrientationOf(const Engine::Value& value) {
    const int* number = value.As<int>();
    if (!number) return std::nullopt;
    return static_cast<AppOrientation>(*number);
}

}  // namespace

void AppWindowsPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_AppListModel);
    fields.Field(m_WhiteModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void AppWindowsPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    m_Listeners.Register(AndroidEventID::CloseApp, OnEvent::Bind<&AppWindowsPresenter::OnCloseApp>(this));
}

void AppWindowsPresenter::OnDestroy() {
    m_Listeners.UnRegisterAll();
    PresenterBase::OnDestroy();
}

void AppWindowsPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    m_Listeners.Register(ViewEventID::OnCreateWindow, OnEvent::Bind<&AppWindowsPresenter::OnCreateWindow>(this));
    m_Listeners.Register(AndroidEventID::AppRotation, OnEvent::Bind<&AppWindowsPresenter::OnAppRotation>(this));
    m_Listeners.Register(AndroidEventID::KeyBord, OnEvent::Bind<&AppWindowsPresenter::OnKeyBord>(this));
    BackLogic::Instance().Push(WindowsBackHandler(this));
    EventSystemManager::Instance().Send(PointerRayEventID::OnHidePointer, {true});
}

void AppWindowsPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    CloseAll();
    m_Listeners.UnRegister(ViewEventID::OnCreateWindow, OnEvent::Bind<&AppWindowsPresenter::OnCreateWindow>(this));
    m_Listeners.UnRegister(AndroidEventID::AppRotation, OnEvent::Bind<&AppWindowsPresenter::OnAppRotation>(this));
    m_Listeners.UnRegister(AndroidEventID::KeyBord, OnEvent::Bind<&AppWindowsPresenter::OnKeyBord>(this));
    BackLogic::Instance().Pop(WindowsBackHandler(this));
    ShowRay(true);
    EventSystemManager::Instance().Send(PointerRayEventID::OnHidePointer, {false});
}

void AppWindowsPresenter::ShowRay(bool show) {
    EventSystemManager::Instance().Send(PointerRayEventID::OnShowRay, {show});
    EventSystemManager::Instance().Send(PointerRayEventID::OnPointerFixedCenter, {!show});
}

WindowNode* AppWindowsPresenter::WindowOf(const IRunnigAppModel* record) const {
    for (const auto& [node, held] : m_Dic)
        if (held.get() == record) return node;
    return nullptr;
}

AppWindowsPresenter::Record AppWindowsPresenter::FirstRecord(const std::string& pkgName) const {
    if (!m_AppListModel) return nullptr;
    for (const Record& record : m_AppListModel->RunningAppList())
        if (record && record->PkgName() == pkgName) return record;
    return nullptr;
}

// ---- Opening

void AppWindowsPresenter::OnCreateWindow(int, const Engine::ObjectArray& param) {
    if (param.empty() || !m_AppListModel) return;
    std::shared_ptr<glm::vec3> p = param[0].AsObject<glm::vec3>();
    if (!p) {
        VadevFramework::UniError::Log("AppWindowsPresenter", "OnCreateWindow", "the position is not a 3-vector");
        return;
    }
    // A copy: opening a window does not change the list, but a listener of
    // the calls below might.
    const std::vector<Record> records = m_AppListModel->RunningAppList();
    for (const Record& record : records)
        if (record && !WindowOf(record.get())) InitApp(record, *p);
}

void AppWindowsPresenter::InitApp(const Record& record, glm::vec3 p) {
    record->InitApp();
    WindowNode* node = m_View->SetNodeTweener(p);
    if (m_WhiteModel && m_WhiteModel->Contains(record->PkgName())) {
        node->SetIsSingle(true);
        record->SetSingle(true);
        ShowRay(false);
    } else {
        node->SetIsSingle(false);
        ShowRay(true);
    }
    m_Dic[node] = record;
    StartRefresh(record, node);
}

void AppWindowsPresenter::StartRefresh(const Record& record, WindowNode* node) {
    node->SetRawState(record->CurrentDir());
    std::weak_ptr<IRunnigAppModel> weak = record;
    Engine::Ref<WindowNode> window(node);
    // Made once per window: every tick reuses it.
    std::function<void()> show = [weak, window] {
        std::shared_ptr<IRunnigAppModel> held = weak.lock();
        Engine::RawImage* raw = window ? window->Raw() : nullptr;
        if (!held || !raw || !held->Texture() || raw->texture() == held->Texture()) return;
        raw->SetTexture(held->Texture());
    };
    const int id = VadevFramework::Timer::Instance().Post2Really(
        [weak, show = std::move(show)](int) {
            std::shared_ptr<IRunnigAppModel> held = weak.lock();
            if (!held) return;
            try {
                held->UpdateApp(show);
            } catch (const std::exception& e) {
                VadevFramework::UniError::Log("AppWindowsPresenter", "UpdateApp", e.what());
            }
        },
        kRefreshSeconds, -1);
    record->SetTimerID(id);
}

// ---- Closing

void AppWindowsPresenter::CloseWindow(WindowNode* node) {
    auto found = m_Dic.find(node);
    if (found == m_Dic.end()) return;
    const Record record = found->second;
    record->CloseApp();
    if (record->TimerID() != -1) {
        VadevFramework::Timer::Instance().Cancel(record->TimerID());
        record->SetTimerID(-1);
    }
    if (m_AppListModel) m_AppListModel->RemoveModel(record);
    m_Dic.erase(node);
    m_View->RecycleWindow(node);
}

void AppWindowsPresenter::OnCloseBtnClick(WindowNode* node) {
    if (!m_Dic.contains(node)) return;
    CloseWindow(node);
    if (m_AppListModel && m_AppListModel->Count() == 0) {
        ShowRay(true);
        VadevFramework::UIManager::Instance().Pop();
    }
}

void AppWindowsPresenter::CloseAll() {
    if (m_AppListModel) {
        const std::vector<Record> records = m_AppListModel->RunningAppList();
        for (const Record& record : records) {
            if (WindowNode* node = record ? WindowOf(record.get()) : nullptr)
                CloseWindow(node);
            else
                m_AppListModel->RemoveModel(record);  // never opened: nothing to close
        }
    }
    m_View->Reset();
}

void AppWindowsPresenter::OnCloseApp(int, const Engine::ObjectArray& param) {
    if (param.size() != 1) return;
    const std::string* pkgName = param[0].As<std::string>();
    Record record = pkgName ? FirstRecord(*pkgName) : nullptr;
    if (WindowNode* node = record ? WindowOf(record.get()) : nullptr) OnCloseBtnClick(node);
}

// ---- Rotation, keyboard, back key and touches

void AppWindowsPresenter::OnAppRotation(int, const Engine::ObjectArray& param) {
    if (param.size() != 2) return;
    const std::string* pkgName = param[0].As<std::string>();
    std::optional<AppOrientation> dir = OrientationOf(param[1]);
    Record record = pkgName && dir ? FirstRecord(*pkgName) : nullptr;
    if (!record) return;
    record->SetCurrentDir(*dir);
    WindowNode* node = WindowOf(record.get());
    if (!node) return;
    node->SetRawState(*dir);
    if (!node->IsSingle()) return;
    const bool landscape = *dir != AppOrientation::Portrait;
    ShowRay(!landscape);
    record->SetSingle(landscape);
}

void AppWindowsPresenter::OnKeyBord(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    const int* value = param[0].As<int>();
    if (value && *value == kKeyboardShown) {
        Toast::Show(kKeyboardToast, kKeyboardToastSeconds);
        m_View->SetAlpha(kKeyboardAlpha);
    } else {
        m_View->SetAlpha(1);
    }
}

void AppWindowsPresenter::OnBackBtnDown() {
    if (!m_AppListModel) return;
    const std::vector<Record> records = m_AppListModel->RunningAppList();
    for (const Record& record : records)
        if (record && WindowOf(record.get())) record->BackApp();
}

void AppWindowsPresenter::OnBackBtnClick(WindowNode* node) {
    if (auto found = m_Dic.find(node); found != m_Dic.end()) found->second->BackApp();
}

void AppWindowsPresenter::SendWindowMessage(WindowNode* node, float xRatio, float yRatio, int action, int xPoi,
                                            int yPoi) {
    if (auto found = m_Dic.find(node); found != m_Dic.end())
        found->second->SendWindowMessage(xRatio, yRatio, action, xPoi, yPoi);
}

}  // namespace Nimbo
