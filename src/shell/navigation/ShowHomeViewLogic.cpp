#include "shell/navigation/ShowHomeViewLogic.h"

#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/tables/TableModule.h"
#include "framework/util/IntGroup.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/ICommand.h"
#include "shell/registry/ViewId.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::Container;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::UIManager;

constexpr int kDeskTop = static_cast<int>(ViewId::DeskTopView);
constexpr int kTopBanner = static_cast<int>(ViewId::TopBannerView);

OnEvent HomeListener() { return OnEvent::Bind<&ShowHomeViewLogic::OnHomeBtnDown>(); }

// The home's fixed state: its group the one stack entry, no other view entered.
bool HomeIsShown(const VadevFramework::IntGroup& home) {
    const VadevFramework::PopUIModule& state = UIManager::Instance().State();
    VadevFramework::IntGroup top;
    if (state.ViewStack().Count() != 1 || !state.ViewStack().Peek(top) || !(top == home)) return false;
    for (const auto& [id, view] : state.ViewDic())
        if (view.active != (id == kDeskTop || id == kTopBanner)) return false;
    return true;
}

}  // namespace

void ShowHomeViewLogic::ShowHome() {
    UIManager& manager = UIManager::Instance();
    // A second call (the home key sent on while it is being dispatched) leaves the home as it is.
    if (HomeIsShown(VadevFramework::IntGroup::Get(kDeskTop, kTopBanner))) {
        EventSystemManager::Instance().Send(VadevFramework::PointerRayEventID::OnShowRay, Engine::ObjectArray{true});
        return;
    }
    manager.QuitAll(VadevFramework::IntGroup::Get(kDeskTop, kTopBanner), VadevFramework::QuitOptions::LeaveStack,
                    VadevFramework::StayOptions::None);
    // The desktop and the banner are one stack entry, placed before either
    // shows: a screen the desktop opens during its show goes above it.
    manager.Enter(VadevFramework::IntGroup::Get(kDeskTop, kTopBanner), VadevFramework::EnterOptions::PushStack);
    EventSystemManager::Instance().Send(VadevFramework::PointerRayEventID::OnShowRay, Engine::ObjectArray{true});
}

void ShowHomeViewLogic::RegisterSetting() {
    RegisterHomeBtn();
    RegisterDefinitionVoice();
}

void ShowHomeViewLogic::RegisterSettingOnceRead() {
    RegisterHomeBtn();
    VadevFramework::TableModule::AddReadFinished(&ShowHomeViewLogic::RegisterDefinitionVoice);
}

void ShowHomeViewLogic::UnResigetSetting() {
    UnRegisterHomeBtn();
    UnRegisterDefinitionVoice();
}

void ShowHomeViewLogic::RegisterHomeBtn() {
    EventSystemManager::Instance().Register(AndroidEventID::HomeBtnDown, HomeListener());
}

void ShowHomeViewLogic::UnRegisterHomeBtn() {
    EventSystemManager::Instance().UnRegister(AndroidEventID::HomeBtnDown, HomeListener());
}

void ShowHomeViewLogic::RegisterDefinitionVoice() {
    if (auto voice = Container::Resolve<IOfflineVoiceCommandLogic>())
        voice->RegisterVoice(kDefinitionVoice, &ShowHomeViewLogic::SetDefinitionVoice, "", false);
}

void ShowHomeViewLogic::UnRegisterDefinitionVoice() {
    if (auto voice = Container::Resolve<IOfflineVoiceCommandLogic>()) voice->UnRegisterVoice(kDefinitionVoice, "");
}

void ShowHomeViewLogic::OnHomeBtnDown(int, const Engine::ObjectArray&) {
    struct HomeKeyScope {
        HomeKeyScope() { ++s_HomeKeyDepth; }
        ~HomeKeyScope() { --s_HomeKeyDepth; }
    } scope;
    ShowHome();
}

void ShowHomeViewLogic::SetDefinitionVoice() {
    // An unregistered command has been logged by the container; nothing opens.
    if (auto command = Container::Resolve<ICommand>(static_cast<int>(CommandID::Definition))) command->Execute();
}

}  // namespace Nimbo
