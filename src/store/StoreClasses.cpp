#include "store/StoreClasses.h"

#include "shell/commands/CommandFactory.h"
#include "shell/registry/RegistryTable.h"
#include "store/BuiltInAppModel.h"
#include "store/details/AppDetailsCommand.h"
#include "store/details/ApplicationDetailsPresenter.h"
#include "store/details/ApplicationDetailsView.h"
#include "store/details/IApplicationDetailsModel.h"
#include "store/details/PreviewImgNode.h"
#include "store/library/AppNodeList.h"
#include "store/library/BuildInAppTMXNode.h"
#include "store/library/BuiltInAppCommand.h"
#include "store/library/BuiltInAppPresenter.h"
#include "store/library/BuiltInAppView.h"
#include "store/library/InsideAppNode.h"
#include "store/library/StoreAppTMXNode.h"
#include "store/library/WebFavNode.h"

namespace Nimbo {

void StoreClasses::Provide() {
    using VadevFramework::IView;
    RegistryTable::Provide<IBuiltInAppModel, BuiltInAppModel>("BuiltInAppModel");
    RegistryTable::Provide<IView, BuiltInAppView>("BuiltInAppView");
    RegistryTable::Provide<IBuiltInAppPresenter, BuiltInAppPresenter>("BuiltInAppPresenter");
    RegistryTable::Provide<ICommand, BuiltInAppCommand>("BuiltInAppCommand");
    RegistryTable::Provide<IApplicationDetailsModel, ApplicationDetailsModel>("ApplicationDetailsModel");
    RegistryTable::Provide<IView, ApplicationDetailsView>("ApplicationDetailsView");
    RegistryTable::Provide<IApplicationDetailsPresenter, ApplicationDetailsPresenter>("ApplicationDetailsPresenter");
    CommandFactory::Provide("AppDetails", CommandFactory::TextBuilder([](const std::string& storeId, UseType) {
                                return std::make_shared<AppDetailsCommand>(storeId);
                            }));
    PreviewImgNode::RegistComponentType();
    InsideAppNode::RegistComponentType();
    StoreAppTMXNode::RegistComponentType();
    BuildInAppTMXNode::RegistComponentType();
    WebFavNode::RegistComponentType();
    AppNodeList::RegistComponentType();
}

}  // namespace Nimbo
