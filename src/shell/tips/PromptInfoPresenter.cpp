/*
 * Runs the 3DoF prompt from show to hide. Showing turns 3DoF off on the Android side, picks the
 * text and takes over the back and home keys; hiding gives both keys back. OnFinish turns space
 * mode on, while cancel, back and home all lead to SwitchOff, which records in m_SwitchedOff that
 * it has run.
 */
#include "shell/tips/PromptInfoPresenter.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/android/AndroidUtils.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/util/LanguageEnum.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::ThreeDofManager;

BackLogic::Action BackHandler(PromptInfoPresenter* presenter) {
    return BackLogic::Action::Bind<&PromptInfoPresenter::OnCancel>(presenter);
}

}  // namespace

void PromptInfoPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    m_SwitchedOff = false;
    AndroidUtils::Change3Dof(false);
    if (m_View) {
        // Exactly one text shows for any value: 0, 2 and 3 have their own, and everything else,
        // such as 1, -1 or 7, gets English.
        const int language = LanguageEnum::Value();
        VadevFramework::CanvasGroupExtends::SetActive(m_View->DocTxt_CN(), language == 0);
        VadevFramework::CanvasGroupExtends::SetActive(m_View->DocTxt_JP(), language == 2);
        VadevFramework::CanvasGroupExtends::SetActive(m_View->DocTxt_DE(), language == 3);
        VadevFramework::CanvasGroupExtends::SetActive(m_View->DocTxt_EN(),
                                                      language < 0 || language == 1 || language > 3);
    }
    // OnHideStart must undo this and the listener below with the same bindings, so both are made
    // even without a view.
    BackLogic::Instance().Push(BackHandler(this));
    m_Listeners.Register(AndroidEventID::HomeBtnDown, OnEvent::Bind<&PromptInfoPresenter::OnHomeBtnDown>(this));
}

void PromptInfoPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    // Covers a hide caused by the home key before OnHomeBtnDown has run; the flag keeps the
    // switch-off from being done twice.
    if (ShowHomeViewLogic::HomeKeyRunning() && !m_SwitchedOff) SwitchOff();
    ThreeDofManager::Instance().isShow = false;
    BackLogic::Instance().Pop(BackHandler(this));
    m_Listeners.UnRegister(AndroidEventID::HomeBtnDown, OnEvent::Bind<&PromptInfoPresenter::OnHomeBtnDown>(this));
}

void PromptInfoPresenter::OnFinish() {
    ThreeDofManager& manager = ThreeDofManager::Instance();
    // The three settings are on before the events go out, so listeners that read the manager find
    // the new state.
    manager.SetIsThreeDofRayEnable(true);
    manager.SetIsThreeDofEnable(true);
    manager.SetIsSpaceRayEnable(true);
    EventSystemManager::Instance().Send(AndroidEventID::Change3Dof);
    EventSystemManager::Instance().Send(VadevFramework::ViewEventID::Finish3Dof, {true});
    manager.FinishThreeDofPromptInfo();
}

void PromptInfoPresenter::OnCancel() {
    // Switching off comes before Quit, so m_SwitchedOff is already set when the view hides.
    SwitchOff();
    VadevFramework::UIManager::Instance().Quit(ThreeDofManager::kPromptViewId, VadevFramework::QuitOptions::LeaveStack);
}

void PromptInfoPresenter::OnHomeBtnDown(int, const Engine::ObjectArray&) { SwitchOff(); }

void PromptInfoPresenter::SwitchOff() {
    ThreeDofManager& manager = ThreeDofManager::Instance();
    manager.SetIsThreeDofEnable(false);
    manager.SetIsThreeDofRayEnable(false);
    manager.SetIsSpaceRayEnable(false);
    AndroidUtils::Change3Dof(false);
    m_SwitchedOff = true;
}

}  // namespace Nimbo
