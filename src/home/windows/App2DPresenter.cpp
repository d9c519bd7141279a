#include "home/windows/App2DPresenter.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/tasks/Timer.h"
#include "shell/android/AndroidUtils.h"
#include "shell/navigation/ShowHomeViewLogic.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::OnEvent;

}  // namespace

void App2DPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_Model);
    PresenterBase::DeclareAutoBuild(fields);
}

void App2DPresenter::SendRay(bool show) {
    auto& bus = VadevFramework::EventSystemManager::Instance();
    bus.Send(VadevFramework::PointerRayEventID::OnShowRay, {show});
    bus.Send(VadevFramework::PointerRayEventID::OnPointerFixedCenter, {!show});
}

void App2DPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    m_Listeners.Register(AndroidEventID::CloseApp, OnEvent::Bind<&App2DPresenter::OnCloseApp>(this));
    m_Listeners.Register(AndroidEventID::AppRotation, OnEvent::Bind<&App2DPresenter::OnAppRotation>(this));
    OpenMirror();
    SendRay(false);
}

void App2DPresenter::OpenMirror() {
    if (!m_Model || m_Model->IsInit()) return;
    m_Model->SetCurrentDir(AppOrientation::Portrait);
    m_Model->SetPkgName(m_PkgName);
    m_Model->InitApp();
    App2DNode* node = m_View->Node();
    if (node) {
        node->Size = m_Model->Size();
        node->SetRawState(m_Model->CurrentDir());
    }
    CancelTimer();
    auto refresh = [model = m_Model, node = Engine::Ref<App2DNode>(node)] {
        if (model->Texture() && node) node->SetTexture(model->Texture());
    };
    // A failing Java call is logged in its tick; the refresh goes on.
    m_TimerId = VadevFramework::Timer::Instance().Post2Really(
        [model = m_Model, refresh](int) {
            try {
                model->UpdateApp(refresh);
            } catch (const std::exception& error) {
                Engine::Debug::LogError(std::string("App2DPresenter: the refresh failed: ") + error.what());
            }
        },
        kRefreshSeconds, -1);
    AndroidUtils::Show2DLauncher(false);
}

void App2DPresenter::CancelTimer() {
    if (m_TimerId != -1) VadevFramework::Timer::Instance().Cancel(m_TimerId);
    m_TimerId = -1;
}

void App2DPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Listeners.UnRegister(AndroidEventID::CloseApp, OnEvent::Bind<&App2DPresenter::OnCloseApp>(this));
    m_Listeners.UnRegister(AndroidEventID::AppRotation, OnEvent::Bind<&App2DPresenter::OnAppRotation>(this));
    if (m_Model) m_Model->CloseApp();
    CancelTimer();
    if (App2DNode* node = m_View->Node()) node->SetTexture(nullptr);
    SendRay(true);
}

void App2DPresenter::OnAppRotation(int, const Engine::ObjectArray& param) {
    if (param.size() != 2 || param[0].ToString() != m_PkgName || !m_Model) return;
    const int* rotation = param[1].As<int>();
    if (!rotation) return;
    App2DNode* node = m_View->Node();
    if (node) node->Size = m_Model->Size();
    m_Model->SetCurrentDir(static_cast<AppOrientation>(*rotation));
    if (node) node->SetRawState(m_Model->CurrentDir());
}

void App2DPresenter::OnCloseApp(int, const Engine::ObjectArray& param) {
    if (param.size() != 1 || param[0].ToString() != m_PkgName) return;
    ShowHomeViewLogic::ShowHome();
}

}  // namespace Nimbo
