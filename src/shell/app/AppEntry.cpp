#include "shell/app/AppEntry.h"

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "framework/feedback/AudioManager.h"
#include "framework/tables/TableModule.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/android/AndroidUtils.h"
#include "shell/android/ShellCalls.h"
#include "shell/app/UISystem.h"
#include "shell/apps/InstallAppController.h"
#include "shell/cloud/NetworkUtility.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/entry/IEntry.h"
#include "shell/message/AndroidMessageHandler.h"
#include "shell/navigation/BackLogic.h"
#include "shell/registry/CommandRegister.h"
#include "shell/registry/CrossPlatformRegister.h"
#include "shell/registry/ShellClasses.h"
#include "shell/registry/TerminalRegister.h"
#include "shell/registry/UIRegister.h"
#include "shell/sdk/SDKMgr.h"
#include "shell/services/IGuideModule.h"
#include "shell/services/ISettingLogic.h"
#include "shell/services/IVoiceModules.h"
#include "ui/input/KeycodeInputModule.h"
#include "ui/input/SuperInputModule.h"
#include "ui/input/TouchEventController.h"
#include "ui/services/ShellCallsHolder.h"

namespace Nimbo {
namespace {

using VadevFramework::Container;

// The one view system of the process.
UISystem& TheUISystem() {
    static UISystem system;
    return system;
}

// Each step is logged before it runs, so a run shows how far start-up came.
void Step(const char* stage, const char* step) { Engine::Debug::Log(std::string("AppEntry.") + stage + ": " + step); }

template <class Service, class Call>
void WithService(Call call) {
    if (std::shared_ptr<Service> service = Container::Resolve<Service>()) call(*service);
}

}  // namespace

void AppEntry::Initialize() {
    Step("Initialize", "SDKMgr.Init");
    VadevFramework::SDKAdapter::SDKMgr::Instance().Init();
    Step("Initialize", "UIRegister.RegistAll");
    ShellClasses::Provide();
    UIRegister::RegistAll();
    Step("Initialize", "CommandRegister.RegistAll");
    CommandRegister::RegistAll();
    Step("Initialize", "TerminalRegister.RegistAll");
    TerminalRegister::RegistAll();
    Step("Initialize", "CrossPlatformRegister.RegistAll");
    CrossPlatformRegister::RegistAll();
    Step("Initialize", "MainThreadDispatcher");
    Platform::MainThreadDispatcher::Instance();
    Step("Initialize", "TableModule.Initialized");
    VadevFramework::TableModule::Initialized();
    Step("Initialize", "GuideModule.Initialized");
    WithService<IGuideModule>([](IGuideModule& guide) { guide.Initialized(); });
    Step("Initialize", "AndroidMessageHandler.Initialized");
    AndroidMessageHandler::Instance().Initialized();
    Step("Initialize", "SuperInputModule.EnabledDrag = false");
    VadevFramework::SuperInputModule::SetEnabledDrag(false);
    Step("Initialize", "KeycodeInputModule.Initialized");
    VadevFramework::KeycodeInputModule::Instance().Initialized();
    Step("Initialize", "InstallAppController.Initialized");
    InstallAppController::Instance().Initialized();
    // The environment's cloud first: the pending downloads are asked of it,
    // and a 404 from another environment's cloud would drop them for good.
    Step("Initialize", "NetworkUtility.SetMode");
    VadevFramework::NetworkModule::NetworkUtility::SetMode(
        static_cast<VadevFramework::NetworkModule::NetworkMode>(AndroidUtils::GetNimboEnv()));
    Step("Initialize", "AppDownloadLogic.Initialized");
    AppDownloadLogic::Initialized();
    Step("Initialize", "BackLogic.Initialize");
    BackLogic::Instance().Initialize();
    // What the ui layer asks of the shell, and the touch pad's controller,
    // which the scene holds.
    VadevFramework::ShellCallsHolder::Install(std::make_shared<ShellCalls>());
    VadevFramework::TouchEventController::Instance();
    Step("Initialize", "UISystem.Initialize");
    TheUISystem().Initialize();
}

void AppEntry::Entry() {
    Step("Entry", "SettingLogic.RestoreEyeProtection");
    WithService<ISettingLogic>([](ISettingLogic& setting) { setting.RestoreEyeProtection(); });
    Step("Entry", "SettingLogic.RestoreThreeDof");
    WithService<ISettingLogic>([](ISettingLogic& setting) { setting.RestoreThreeDof(); });
    Step("Entry", "IEntry.Entry");
    WithService<IEntry>([](IEntry& entry) { entry.Entry(); });
}

Engine::Routine AppEntry::LaterEntry() {
    co_yield Engine::WaitForEndOfFrame{};
    Step("LaterEntry", "AudioManager.Initialized");
    VadevFramework::AudioManager::Instance().Initialized();
    co_yield Engine::WaitForEndOfFrame{};
    Step("LaterEntry", "OfflineVoiceModule.Initialized");
    WithService<IVoiceModules>([](IVoiceModules& voice) { voice.OfflineVoiceInitialized(); });
    co_yield Engine::WaitForEndOfFrame{};
    Step("LaterEntry", "SettingLogic.RestoreSetting");
    WithService<ISettingLogic>([](ISettingLogic& setting) { setting.RestoreSetting(); });
    co_yield Engine::WaitForEndOfFrame{};
    Step("LaterEntry", "OnlineVoiceLogic.Initialized");
    WithService<IVoiceModules>([](IVoiceModules& voice) { voice.OnlineVoiceInitialized(); });
    co_yield Engine::WaitForEndOfFrame{};
}

}  // namespace Nimbo
