/*
 * Makes the store's classes known to the shell. Models, views, presenters and the commands without
 * an argument go to the registry table as pairs of interface and class under a name. Commands that
 * carry an id go to the command factory as builder functions instead, and the node and render
 * classes are asked to register themselves. No page is opened here; the code only lays down what
 * can be created later.
 */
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
#include "store/pages/ARStoreCommand.h"
#include "store/pages/CardGroupRender.h"
#include "store/pages/ISpecialTopicModel.h"
#include "store/pages/IStoreLaboratoryModel.h"
#include "store/pages/IStoreModel.h"
#include "store/pages/LabPagePresenters.h"
#include "store/pages/LabPageViews.h"
#include "store/pages/SpecialTopicPresenter.h"
#include "store/pages/SpecialTopicView.h"
#include "store/pages/StoreLaboratoryCommand.h"
#include "store/pages/StorePresenter.h"
#include "store/pages/StoreTitleRender.h"
#include "store/pages/StoreView.h"

namespace Nimbo {

void StoreClasses::Provide() {
    using VadevFramework::IView;
    RegistryTable::Provide<IBuiltInAppModel, BuiltInAppModel>("BuiltInAppModel");
    // The views are all provided under the one interface IView, so it is the name that tells them
    // apart. A new view needs a name of its own.
    RegistryTable::Provide<IView, BuiltInAppView>("BuiltInAppView");
    RegistryTable::Provide<IBuiltInAppPresenter, BuiltInAppPresenter>("BuiltInAppPresenter");
    // Provided by class, as ARStoreCommand is below, because no id has to be passed in when it is
    // made.
    RegistryTable::Provide<ICommand, BuiltInAppCommand>("BuiltInAppCommand");
    RegistryTable::Provide<IApplicationDetailsModel, ApplicationDetailsModel>("ApplicationDetailsModel");
    RegistryTable::Provide<IView, ApplicationDetailsView>("ApplicationDetailsView");
    RegistryTable::Provide<IApplicationDetailsPresenter, ApplicationDetailsPresenter>("ApplicationDetailsPresenter");
    // The builder passes the store id on as text and ignores the UseType. Building already has an
    // effect: the constructor of AppDetailsCommand hands the id to the details model before
    // Execute is called.
    CommandFactory::Provide("AppDetails", CommandFactory::TextBuilder([](const std::string& storeId, UseType) {
                                return std::make_shared<AppDetailsCommand>(storeId);
                            }));
    // RegistComponentType is a static call on each class, so a new node type needs its own line
    // here.
    PreviewImgNode::RegistComponentType();
    InsideAppNode::RegistComponentType();
    StoreAppTMXNode::RegistComponentType();
    BuildInAppTMXNode::RegistComponentType();
    WebFavNode::RegistComponentType();
    AppNodeList::RegistComponentType();
    RegistryTable::Provide<IStoreModel, StoreModel>("StoreModel");
    RegistryTable::Provide<ISpecialTopicModel, SpecialTopicModel>("SpecialTopicModel");
    RegistryTable::Provide<IView, StoreView>("StoreView");
    RegistryTable::Provide<IStorePresenter, StorePresenter>("StorePresenter");
    RegistryTable::Provide<ICommand, ARStoreCommand>("ARStoreCommand");
    RegistryTable::Provide<IStoreLaboratoryModel, StoreLaboratoryModel>("StoreLaboratoryModel");
    RegistryTable::Provide<IView, StoreLaboratoryView>("StoreLaboratoryView");
    RegistryTable::Provide<IStoreLaboratoryPresenter, StoreLaboratoryPresenter>("StoreLaboratoryPresenter");
    RegistryTable::Provide<IView, MyAppLibraryView>("MyAppLibraryView");
    RegistryTable::Provide<IMyAppLibraryPresenter, MyAppLibraryPresenter>("MyAppLibraryPresenter");
    // Takes its id as a number, unlike "AppDetails" above. Each call of the builder makes a new
    // command, so no command object is shared between two ids.
    CommandFactory::Provide("StoreLaboratory", CommandFactory::NumberBuilder([](int resourceId) {
                                return std::make_shared<StoreLaboratoryCommand>(resourceId);
                            }));
    RegistryTable::Provide<IView, SpecialTopicView>("SpecialTopicView");
    RegistryTable::Provide<ISpecialTopicPresenter, SpecialTopicPresenter>("SpecialTopicPresenter");
    CommandFactory::Provide("SpecialTopic", CommandFactory::NumberBuilder([](int storeId) {
                                return std::make_shared<SpecialTopicCommand>(storeId);
                            }));
    StoreTitleRender::RegistComponentType();
    CardLaboratoryRender::RegistComponentType();
    CardTopicItemRender::RegistComponentType();
}

}  // namespace Nimbo
