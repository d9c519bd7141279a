/*
 * Fills two tables of the shell: RegistryTable, which ties a text id to an interface and the
 * concrete class behind it, and CommandFactory, which ties a command name to a builder taking an
 * address and a use. Nothing is shown or opened here; the entries only make the classes available
 * by name.
 */
#include "browser/BrowserClasses.h"

#include "browser/commands/WebBrowserCommand.h"
#include "browser/favourites/BrowserFavoritesPresenter.h"
#include "browser/favourites/BrowserFavoritesView.h"
#include "browser/favpanel/BrowserNavFavPresenter.h"
#include "browser/favpanel/BrowserNavFavView.h"
#include "browser/frames/SubWebGroupPresenter.h"
#include "browser/frames/SubWebGroupView.h"
#include "browser/group/BrowserCommand.h"
#include "browser/group/BrowserNavCommand.h"
#include "browser/group/WebBrowserGroupPresenter.h"
#include "browser/group/WebBrowserGroupView.h"
#include "browser/navbar/BrowserNavPresenter.h"
#include "browser/navbar/BrowserNavView.h"
#include "browser/web/WebBrowserListModel.h"
#include "browser/web/WebBrowserModel.h"
#include "browser/web/WebBrowserNode.h"
#include "browser/web/WebBrowserPresenter.h"
#include "browser/web/WebBrowserView.h"
#include "shell/commands/CommandFactory.h"
#include "shell/registry/RegistryTable.h"

namespace Nimbo {

// The ids are plain text that the compiler cannot check against their users, so renaming a class
// here does not rename its id, and a changed id must be changed wherever it is looked up.
void BrowserClasses::Provide() {
    using VadevFramework::IView;
    // The first type is the interface the entry is registered under, the second the class provided
    // for it. Views share IView, while each presenter and model has an interface of its own.
    RegistryTable::Provide<IView, WebBrowserView>("WebBrowserView");
    RegistryTable::Provide<IWebBrowserPresenter, WebBrowserPresenter>("WebBrowserPresenter");
    RegistryTable::Provide<IView, BrowserFavoritesView>("BrowserFavoritesView");
    RegistryTable::Provide<IBrowserFavoritesPresenter, BrowserFavoritesPresenter>("BrowserFavoritesPresenter");
    RegistryTable::Provide<IView, BrowserNavView>("BrowserNavView");
    RegistryTable::Provide<IBrowserNavPresenter, BrowserNavPresenter>("BrowserNavPresenter");
    RegistryTable::Provide<IView, BrowserNavFavView>("BrowserNavFavView");
    RegistryTable::Provide<IBrowserNavFavPresenter, BrowserNavFavPresenter>("BrowserNavFavPresenter");
    RegistryTable::Provide<IWebBrowserModel, WebBrowserModel>("WebBrowserModel");
    RegistryTable::Provide<IWebBrowserListModel, WebBrowserListModel>("WebBrowserListModel");
    // This entry has no way to pass an address, so the command it yields has no window. The
    // factory entry of the same name further down builds the command with an address and a use.
    RegistryTable::Provide<ICommand, WebBrowserCommand>("WebBrowserCommand");
    RegistryTable::Provide<IView, WebBrowserGroupView>("WebBrowserGroupView");
    RegistryTable::Provide<IWebBrowserGroupPresenter, WebBrowserGroupPresenter>("WebBrowserGroupPresenter");
    // Unlike the other views, this one is registered as a ViewGroup and not as an IView.
    RegistryTable::Provide<VadevFramework::ViewGroup, SubWebGroupView>("SubWebGroupView");
    RegistryTable::Provide<ISubWebGroupPresenter, SubWebGroupPresenter>("SubWebGroupPresenter");
    RegistryTable::Provide<ICommand, BrowserNavCommand>("BrowserNavCommand");
    CommandFactory::Provide("WebBrowser", CommandFactory::TextBuilder([](const std::string& url, UseType useType) {
                                return std::make_shared<WebBrowserCommand>(url, useType);
                            }));
    // The builder signature includes a use, but BrowserCommand takes only the address, so the use
    // is dropped for "Browser".
    CommandFactory::Provide("Browser", CommandFactory::TextBuilder([](const std::string& url, UseType) {
                                return std::make_shared<BrowserCommand>(url);
                            }));
    WebBrowserNode::RegistComponentType();
}

}  // namespace Nimbo
