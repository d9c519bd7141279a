#include "home/HomeClasses.h"

#include "home/desktop/DeskTopNode.h"
#include "home/desktop/DeskTopPresenter.h"
#include "home/desktop/DeskTopView.h"
#include "home/projection/ScreenMirrorCommand.h"
#include "home/projection/ScreenMirroringModel.h"
#include "home/projection/ScreenMirroringPresenter.h"
#include "home/projection/ScreenMirroringView.h"
#include "home/quicksettings/ShortcutPresenter.h"
#include "home/quicksettings/ShortcutView.h"
#include "home/recommend/HomeRecommendPresenter.h"
#include "home/recommend/HomeRecommendView.h"
#include "home/recommend/IHomeRecommendModel.h"
#include "home/topbanner/TopBannerPresenter.h"
#include "home/topbanner/TopBannerView.h"
#include "home/windows/App2DModel.h"
#include "home/windows/App2DPresenter.h"
#include "home/windows/App2DView.h"
#include "home/windows/AppWindowsPresenter.h"
#include "home/windows/AppWindowsView.h"
#include "home/windows/RunningAppListModel.h"
#include "home/windows/RunningAppModel.h"
#include "home/windows/TempIconPresenter.h"
#include "home/windows/TempIconView.h"
#include "home/windows/WhiteListModel.h"
#include "home/windows/WindowNode.h"
#include "home/windows/WindowRow.h"
#include "shell/cards/CardA1HoverSetting.h"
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
    RegistryTable::Provide<IView, TempIconView>("TempIconView");
    RegistryTable::Provide<ITempIconPresenter, TempIconPresenter>("TempIconPresenter");
    RegistryTable::Provide<IWhiteListModel, WhiteListModel>("WhiteListModel");
    RegistryTable::Provide<IView, App2DView>("App2DView");
    RegistryTable::Provide<IApp2DPresenter, App2DPresenter>("App2DPresenter");
    RegistryTable::Provide<IApp2DModel, App2DModel>("App2DModel");
    RegistryTable::Provide<IView, ScreenMirroringView>("ScreenMirroringView");
    RegistryTable::Provide<IScreenMirroringPresenter, ScreenMirroringPresenter>("ScreenMirroringPresenter");
    RegistryTable::Provide<IScreenMirroringModel, ScreenMirroringModel>("ScreenMirroringModel");
    RegistryTable::Provide<ICommand, ScreenMirrorCommand>("ScreenMirrorCommand");
    RegistryTable::Provide<IView, AppWindowsView>("AppWindowsView");
    RegistryTable::Provide<IAppWindowsPresenter, AppWindowsPresenter>("AppWindowsPresenter");
    RegistryTable::Provide<IRunnigAppModel, RunningAppModel>("RunningAppModel");
    RegistryTable::Provide<IRunningAppListModel, RunningAppListModel>("RunningAppListModel");
    RegistryTable::Provide<IView, HomeRecommendView>("HomeRecommendView");
    RegistryTable::Provide<IHomeRecommendPresenter, HomeRecommendPresenter>("HomeRecommendPresenter");
    RegistryTable::Provide<IHomeRecommendModel, HomeRecommendModel>("HomeRecommendModel");
    CardA1HoverSetting::RegistComponentType();
    DeskTopNode::RegistComponentType();
    WindowNode::RegistComponentType();
    WindowRow::RegistComponentType();
}

}  // namespace Nimbo
