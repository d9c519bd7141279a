#include "settings/SettingsClasses.h"

#include "framework/core/Container.h"
#include "settings/GuideModuleFront.h"
#include "settings/SettingLogicFront.h"
#include "settings/guide/IGuideSubTitleModel.h"
#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void SettingsClasses::Provide() {
    using VadevFramework::Container;
    Container::RegistSingleton<IGuideModule, GuideModuleFront>();
    Container::RegistSingleton<ISettingLogic, SettingLogicFront>();
    RegistryTable::Provide<IGuideSubTitleModel, GuideSubTitleModel>("GuideSubTitleModel");
}

}  // namespace Nimbo
