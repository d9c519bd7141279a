/*
 * Registers the classes of the settings pages and the guided tour so that other code can get them
 * by interface or by name. Provide is the single entry point and has to run before anything here
 * is looked up. Services go to the container by type, views, presenters, commands and a model to
 * RegistryTable under a name, component types through their own static call, and one native
 * message to its factory.
 */
#include "settings/SettingsClasses.h"

#include "framework/core/Container.h"
#include "settings/GuideModuleFront.h"
#include "settings/SettingLogicFront.h"
#include "settings/definition/DefinitionCommand.h"
#include "settings/definition/DefinitionPresenter.h"
#include "settings/demo/DemoModeMessage.h"
#include "settings/demo/DemoModePresenter.h"
#include "settings/demo/MediaPlayPauseResume.h"
#include "settings/guide/IGuideSubTitleModel.h"
#include "settings/guide/RestartGuideCommand.h"
#include "settings/guidescreens/GuideClickBtnPresenter.h"
#include "settings/guidescreens/GuideClickBtnView.h"
#include "settings/guidescreens/GuideClickItem.h"
#include "settings/guidescreens/GuideClickPresenter.h"
#include "settings/guidescreens/GuideClickView.h"
#include "settings/guidescreens/GuideSubTitlePresenter.h"
#include "settings/guidescreens/GuideSubTitleView.h"
#include "settings/guidescreens/GuideSubtitleDisplay.h"
#include "settings/guidescreens/GuideThreeFingerSwipeView.h"
#include "settings/guidescreens/GuideTwoFingerSwipePresenter.h"
#include "settings/guidescreens/GuideTwoFingerSwipeView.h"
#include "settings/guidescreens/GuideVideoPlayer.h"
#include "settings/guidescreens/GuideVideoPresenter.h"
#include "settings/guidescreens/GuideVideoView.h"
#include "settings/info/ClausePagePresenter.h"
#include "settings/info/ClausePageView.h"
#include "settings/info/ContactUsPresenter.h"
#include "settings/info/UserCenterPresenter.h"
#include "settings/interpupillary/InterpupillaryCommand.h"
#include "settings/interpupillary/InterpupillaryPresenter.h"
#include "settings/pages/SettingCommand.h"
#include "settings/pages/SettingPresenter.h"
#include "settings/pages/SettingPresenterMode.h"
#include "settings/pages/SettingView.h"
#include "shell/message/NativeMessageFactory.h"
#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void SettingsClasses::Provide() {
    using VadevFramework::Container;
    using VadevFramework::IView;
    // These two are bound by interface type alone, without a name. Whoever resolves them depends
    // on the interface and not on the settings classes behind the fronts.
    Container::RegistSingleton<IGuideModule, GuideModuleFront>();
    Container::RegistSingleton<ISettingLogic, SettingLogicFront>();
    // The name is a plain string that repeats the implementing class's name. The compiler checks
    // the two types but not the string, so a misspelt name still builds; rename the class and the
    // string together.
    RegistryTable::Provide<IGuideSubTitleModel, GuideSubTitleModel>("GuideSubTitleModel");
    RegistryTable::Provide<ICommand, RestartGuideCommand>("RestartGuideCommand");
    // Component types register themselves and take no interface or name here.
    GuideClickItem::RegistComponentType();
    GuideVideoPlayer::RegistComponentType();
    GuideSubtitleDisplay::RegistComponentType();
    // From here the screens come in pairs, view then presenter. Every view is registered under the
    // same IView, so its name alone tells it from the others, while each presenter has an
    // interface of its own. A new screen of this kind needs both lines.
    RegistryTable::Provide<IView, GuideVideoView>("GuideVideoView");
    RegistryTable::Provide<IGuideVideoPresenter, GuideVideoPresenter>("GuideVideoPresenter");
    RegistryTable::Provide<IView, GuideClickView>("GuideClickView");
    RegistryTable::Provide<IGuideClickPresenter, GuideClickPresenter>("GuideClickPresenter");
    RegistryTable::Provide<IView, GuideSubTitleView>("GuideSubTitleView");
    RegistryTable::Provide<IGuideSubTitlePresenter, GuideSubTitlePresenter>("GuideSubTitlePresenter");
    RegistryTable::Provide<IView, GuideTwoFingerSwipeView>("GuideTwoFingerSwipeView");
    RegistryTable::Provide<IGuideTwoFingerSwipePresenter, GuideTwoFingerSwipePresenter>("GuideTwoFingerSwipePresenter");
    RegistryTable::Provide<IView, GuideThreeFingerSwipeView>("GuideThreeFingerSwipeView");
    RegistryTable::Provide<IGuideThreeFingerSwipePresenter, GuideThreeFingerSwipePresenter>(
        "GuideThreeFingerSwipePresenter");
    RegistryTable::Provide<IView, GuideClickBtnView>("GuideClickBtnView");
    RegistryTable::Provide<IGuideClickBtnPresenter, GuideClickBtnPresenter>("GuideClickBtnPresenter");
    // The settings page takes four entries: besides view and presenter it has a command,
    // registered under the shared ICommand and so told apart by name, and a presenter mode with
    // its own interface.
    RegistryTable::Provide<IView, SettingView>("SettingView");
    RegistryTable::Provide<ISettingPresenter, SettingPresenter>("SettingPresenter");
    RegistryTable::Provide<ICommand, SettingCommand>("SettingCommand");
    RegistryTable::Provide<ISettingPresenterMode, SettingPresenterMode>("SettingPresenterMode");
    RegistryTable::Provide<IView, UserAgreementView>("UserAgreementView");
    RegistryTable::Provide<IUserAgreementPresenter, UserAgreementPresenter>("UserAgreementPresenter");
    RegistryTable::Provide<IView, PrivacyClauseView>("PrivacyClauseView");
    RegistryTable::Provide<IPrivacyClausePresenter, PrivacyClausePresenter>("PrivacyClausePresenter");
    RegistryTable::Provide<IView, ContactUsView>("ContactUsView");
    RegistryTable::Provide<IContactUsPresenter, ContactUsPresenter>("ContactUsPresenter");
    RegistryTable::Provide<IView, UserCenterView>("UserCenterView");
    RegistryTable::Provide<IUserCenterPresenter, UserCenterPresenter>("UserCenterPresenter");
    // Demo mode has a second part at the end of this function, where its native message is
    // registered.
    RegistryTable::Provide<IView, DemoModeView>("DemoModeView");
    RegistryTable::Provide<IDemoModePresenter, DemoModePresenter>("DemoModePresenter");
    // This page and the interpupillary one below take three entries each: view, presenter and
    // command.
    RegistryTable::Provide<IView, DefinitionView>("DefinitionView");
    RegistryTable::Provide<IDefinitionPresenter, DefinitionPresenter>("DefinitionPresenter");
    RegistryTable::Provide<ICommand, DefinitionCommand>("DefinitionCommand");
    RegistryTable::Provide<IView, InterpupillaryView>("InterpupillaryView");
    RegistryTable::Provide<IInterpupillaryPresenter, InterpupillaryPresenter>("InterpupillaryPresenter");
    RegistryTable::Provide<ICommand, InterpupillaryCommand>("InterpupillaryCommand");
    MediaPlayPauseResume::RegistComponentType();
    // The function makes a new message at each call and hands its ownership to the caller. The
    // return type is written out because the lambda would otherwise return a pointer to
    // DemoModeMessage instead of one to INativeMessage.
    NativeMessageFactory::Provide("PSENSOR_ENABLE", [](const MessageJson* data) -> std::unique_ptr<INativeMessage> {
        // A message may come without data; a default MessageJson then takes its place, so the null
        // pointer is not dereferenced.
        return std::make_unique<DemoModeMessage>(data ? *data : MessageJson());
    });
}

}  // namespace Nimbo
