/*
 * Turns an open-app event into a flight of the icon, and the end of that flight into a started app
 * and a request for its window. The package name is held in m_PkgName between the two. Showing and
 * hiding mirror each other: both reset the icon, then add or remove the listener and the back
 * action.
 */
#include "home/windows/TempIconPresenter.h"

#include <glm/vec2.hpp>

#include "framework/events/ids/ViewEventID.h"
#include "shell/apps/OpenAppLogic.h"
#include "shell/navigation/BackLogic.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::OnEvent;
using VadevFramework::ViewEventID;

// Push and Pop both build their action here, so they name the same method and presenter.
BackLogic::Action TempIconBack(TempIconPresenter* presenter) {
    return BackLogic::Action::Bind<&TempIconPresenter::OnBackBtnDown>(presenter);
}

// A float parameter, or `fallback` when it holds none.
float TempIconFloat(const Engine::Value& value, float fallback) {
    if (const float* held = value.As<float>()) return *held;
    if (const double* held = value.As<double>()) return static_cast<float>(*held);
    return fallback;
}

}  // namespace

void TempIconPresenter::Reset() {
    m_View->SetIconActive(false);
    m_View->ResetTweener();
    VadevFramework::UIManager::Instance().Quit(kMaskView);
}

void TempIconPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    Reset();
    m_Listeners.Register(ViewEventID::OnOpenApp, OnEvent::Bind<&TempIconPresenter::OnOpenApp>(this));
    BackLogic::Instance().Push(TempIconBack(this));
}

void TempIconPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    Reset();
    m_Listeners.UnRegister(ViewEventID::OnOpenApp, OnEvent::Bind<&TempIconPresenter::OnOpenApp>(this));
    BackLogic::Instance().Pop(TempIconBack(this));
}

void TempIconPresenter::OnOpenApp(int, const Engine::ObjectArray& param) {
    // The name is stored after these checks, so a malformed event leaves the previous one in
    // place. The sprite is not checked and may reach the view as null.
    if (param.size() < 4) return;
    const std::string* pkgName = param[0].As<std::string>();
    auto position = param[2].AsObject<glm::vec3>();
    auto size = param[3].AsObject<glm::vec2>();
    if (!pkgName || !position || !size) return;
    m_PkgName = *pkgName;
    // The two shape values count as a pair: with five parameters the fifth is ignored and the
    // defaults 0 and 1 apply.
    const bool shaped = param.size() >= 6;
    m_View->SetIconOriState(param[1].AsObject<Engine::Sprite>(), *position, *size,
                            shaped ? TempIconFloat(param[4], 0) : 0, shaped ? TempIconFloat(param[5], 1) : 1);
    // The icon must be placed before this call, since the flight starts from its current position.
    m_View->SetTweener([this](glm::vec3 end) { AnimCallback(end); });
    VadevFramework::UIManager::Instance().Enter(kAppWindowsView, VadevFramework::EnterOptions::PushStack);
}

void TempIconPresenter::AnimCallback(glm::vec3 end) {
    // The record must exist before OnCreateWindow goes out, because the windows screen opens
    // windows for records that have none.
    OpenAppLogic::RunApp(m_PkgName);
    VadevFramework::UIManager::Instance().QuitAll(kAppWindowsView, VadevFramework::QuitOptions::None,
                                                  VadevFramework::StayOptions::None);
    VadevFramework::EventSystemManager::Instance().Send(ViewEventID::OnCreateWindow,
                                                        {Engine::Value::FromObject(std::make_shared<glm::vec3>(end))});
}

void TempIconPresenter::OnBackBtnDown() { VadevFramework::UIManager::Instance().Quit(kTempIconView); }

}  // namespace Nimbo
