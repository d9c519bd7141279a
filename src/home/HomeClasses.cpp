#include "home/HomeClasses.h"

#include "home/desktop/DeskTopNode.h"
#include "home/desktop/DeskTopPresenter.h"
#include "home/desktop/DeskTopView.h"
#include "home/quicksettings/ShortcutPresenter.h"
#include "home/quicksettings/ShortcutView.h"
#include "home/topbanner/TopBannerPresenter.h"
#include "home/topbanner/TopBannerView.h"
#include "home/windows/AppWindowsPresenter.h"
#include "home/windows/AppWindowsView.h"
#include "home/windows/RunningAppListModel.h"
#include "home/windows/RunningAppModel.h"
#include "home/windows/WindowNode.h"
#include "home/windows/WindowRow.h"
#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void HomeClasses::Provide() {
    using VadevFramework::IView;
    RegistryTable::Provide<IView, DeskTopView>("DeskTopView");
    RegistryTable::Provide<IDeskTopPresenter, DeskTopPresenter>("DeskTopPresenter");
    RegistryTable::Provide<IView, TopBannerView>("TopBannerView");
    RegistryTable::Provide<ITopBannerPresenter, TopBannerPresenter>("TopBannerPresenter");
    RegistryTable::Provide<IView, ShortcutView>("ShortcutView");
    RegistryTable::Provide<IShortcutPresenter, ShortcutPresenter>("ShortcutPresenter");
    RegistryTable::Provide<IView, AppWindowsView>("AppWindowsView");
    RegistryTable::Provide<IAppWindowsPresenter, AppWindowsPresenter>("AppWindowsPresenter");
    RegistryTable::Provide<IRunnigAppModel, RunningAppModel>("RunningAppModel");
    RegistryTable::Provide<IRunningAppListModel, RunningAppListModel>("RunningAppListModel");
    DeskTopNode::RegistComponentType();
    WindowNode::RegistComponentType();
    WindowRow::RegistComponentType();
}

}  // namespace Nimbo
