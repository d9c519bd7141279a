#include "home/HomeClasses.h"

#include "home/desktop/DeskTopNode.h"
#include "home/desktop/DeskTopPresenter.h"
#include "home/desktop/DeskTopView.h"
#include "home/quicksettings/ShortcutPresenter.h"
#include "home/quicksettings/ShortcutView.h"
#include "home/recommend/HomeRecommendPresenter.h"
#include "home/recommend/HomeRecommendView.h"
#include "home/recommend/IHomeRecommendModel.h"
#include "home/topbanner/TopBannerPresenter.h"
#include "home/topbanner/TopBannerView.h"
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
    RegistryTable::Provide<IView, HomeRecommendView>("HomeRecommendView");
    RegistryTable::Provide<IHomeRecommendPresenter, HomeRecommendPresenter>("HomeRecommendPresenter");
    RegistryTable::Provide<IHomeRecommendModel, HomeRecommendModel>("HomeRecommendModel");
    DeskTopNode::RegistComponentType();
    CardA1HoverSetting::RegistComponentType();
}

}  // namespace Nimbo
