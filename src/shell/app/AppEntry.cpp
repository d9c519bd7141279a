#include "shell/app/AppEntry.h"

#include "framework/tables/TableModule.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/android/ShellCalls.h"
#include "shell/apps/InstallAppController.h"
#include "shell/message/AndroidMessageHandler.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/registry/CommandRegister.h"
#include "shell/registry/CrossPlatformRegister.h"
#include "shell/registry/ShellClasses.h"
#include "shell/registry/TerminalRegister.h"
#include "shell/registry/UIRegister.h"
#include "shell/sdk/SDKMgr.h"
#include "ui/input/KeycodeInputModule.h"
#include "ui/input/SuperInputModule.h"
#include "ui/services/ShellCallsHolder.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/touch/TouchEventController.h"

namespace Nimbo {

void AppEntry::Initialize() {
    VadevFramework::SDKAdapter::SDKMgr::Instance().Init();
    ShellClasses::Provide();
    UIRegister::RegistAll();
    CommandRegister::RegistAll();
    TerminalRegister::RegistAll();
    CrossPlatformRegister::RegistAll();
    Platform::MainThreadDispatcher::Instance();
    VadevFramework::TableModule::Initialized();
    AndroidMessageHandler::Instance().Initialized();
    VadevFramework::SuperInputModule::SetEnabledDrag(false);
    VadevFramework::KeycodeInputModule::Instance().Initialized();
    InstallAppController::Instance().Initialized();
    BackLogic::Instance().Initialize();
    VadevFramework::ShellCallsHolder::Install(std::make_shared<ShellCalls>());
    // The touch pad's controller, which the scene holds.
    VadevFramework::TouchEventController::Instance();
}

// The saved 3DoF mode is applied first. There is no guided tour yet, so the
// home key is registered at once, as the start entry does when the tour is
// not to run; the picture-clarity word once the language table, which holds
// it, has been read.
void AppEntry::Entry() {
    VadevFramework::ThreeDofManager::Instance().InitThreeDof();
    ShowHomeViewLogic::RegisterHomeBtn();
    VadevFramework::TableModule::AddReadFinished(&ShowHomeViewLogic::RegisterDefinitionVoice);
}

}  // namespace Nimbo
