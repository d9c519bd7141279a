#include "settings/SettingsClasses.h"

#include "framework/core/Container.h"
#include "settings/GuideModuleFront.h"
#include "settings/SettingLogicFront.h"
#include "settings/pages/SettingCommand.h"
#include "settings/pages/SettingPresenter.h"
#include "settings/pages/SettingView.h"
#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void SettingsClasses::Provide() {
    using VadevFramework::Container;
    Container::RegistSingleton<IGuideModule, GuideModuleFront>();
    Container::RegistSingleton<ISettingLogic, SettingLogicFront>();
    RegistryTable::Provide<VadevFramework::IView, SettingView>("SettingView");
    RegistryTable::Provide<ISettingPresenter, SettingPresenter>("SettingPresenter");
    RegistryTable::Provide<ICommand, SettingCommand>("SettingCommand");
}

}  // namespace Nimbo
