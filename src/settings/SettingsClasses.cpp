#include "settings/SettingsClasses.h"

#include "framework/core/Container.h"
#include "settings/GuideModuleFront.h"
#include "settings/SettingLogicFront.h"

namespace Nimbo {

void SettingsClasses::Provide() {
    using VadevFramework::Container;
    Container::RegistSingleton<IGuideModule, GuideModuleFront>();
    Container::RegistSingleton<ISettingLogic, SettingLogicFront>();
}

}  // namespace Nimbo
