/*
 * Restarts the guided tour and brings the shell back when the tour is left. Execute sets the tour
 * up and registers for the home and back keys; Undo, OnHomeBtnDown and OnBackBtnDown are the ways
 * out, and each goes through UnRegisterAll to Finish. m_Self keeps the command alive between the
 * two halves, since its handlers are bound to a plain pointer.
 */
#include "settings/guide/RestartGuideCommand.h"

#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "settings/guide/GuideModule.h"
#include "settings/guide/GuideScreenCommands.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::PointerRayEventID;

VadevFramework::OnEvent RestartHomeListener(RestartGuideCommand* command) {
    return VadevFramework::OnEvent::Bind<&RestartGuideCommand::OnHomeBtnDown>(command);
}

BackLogic::Action RestartBackHandler(RestartGuideCommand* command) {
    return BackLogic::Action::Bind<&RestartGuideCommand::OnBackBtnDown>(command);
}

}  // namespace

void RestartGuideCommand::Execute() {
    EventSystemManager& bus = EventSystemManager::Instance();
    bus.Send(PointerRayEventID::OnShowRay, Engine::ObjectArray{false});
    // Sent before the guide is cleared and started again, so a waiting panel command lets go of
    // its old step and cannot complete it in the new run.
    bus.Send(VadevFramework::EngineEventID::OnFinishOpenPanelCommand, Engine::ObjectArray{false});
    VadevFramework::UIManager::Instance().QuitAll();
    GuideModule& guide = GuideModule::Instance();
    guide.ClearGuide();
    guide.ReStartGuide();
    ShowHomeViewLogic::UnRegisterDefinitionVoice();
    // The command must already be owned by a shared_ptr, otherwise shared_from_this throws.
    m_Self = shared_from_this();
    m_Listeners.Register(AndroidEventID::HomeBtnDown, RestartHomeListener(this));
    BackLogic::Instance().Push(RestartBackHandler(this));
}

void RestartGuideCommand::Undo() {
    // UnRegisterAll drops m_Self and then still runs Finish, so this copy keeps the object alive
    // until the end. It is null if Execute did not run on this object, and the caller's reference
    // must then last through the call.
    std::shared_ptr<RestartGuideCommand> keep = m_Self;
    UnRegisterAll();
    // Sent after the release, or this command's own home listener would receive it and run the
    // release again.
    EventSystemManager::Instance().Send(AndroidEventID::HomeBtnDown);
}

void RestartGuideCommand::OnHomeBtnDown(int, const Engine::ObjectArray&) {
    std::shared_ptr<RestartGuideCommand> keep = m_Self;
    // The home key is not sent on here, because this call is already the answer to it.
    UnRegisterAll();
}

void RestartGuideCommand::OnBackBtnDown() {
    std::shared_ptr<RestartGuideCommand> keep = m_Self;
    UnRegisterAll();
    // Comes last, so the tour's screens and handlers are gone before the view group below returns.
    VadevFramework::UIManager::Instance().Pop();
}

void RestartGuideCommand::UnRegisterAll() {
    m_Listeners.UnRegister(AndroidEventID::HomeBtnDown, RestartHomeListener(this));
    // Only this command's own handler: on the first-start road nothing of
    // this command is on the stack, and the top belongs to another screen.
    BackLogic::Instance().Pop(RestartBackHandler(this));
    m_Self.reset();
    Finish();
}

void RestartGuideCommand::Finish() {
    ShowHomeViewLogic::UnResigetSetting();
    ShowHomeViewLogic::RegisterSetting();
    GuideModule::Instance().FinishGuide();
    QuitGuideScreens();
    EventSystemManager& bus = EventSystemManager::Instance();
    // Takes back the hiding of the ray done in Execute.
    bus.Send(PointerRayEventID::OnShowRay, Engine::ObjectArray{true});
    bus.Send(PointerRayEventID::OnPointerFixedCenter, Engine::ObjectArray{false});
}

}  // namespace Nimbo
