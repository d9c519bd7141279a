/*
 * Adds the window in the constructor and leaves the view changes to Execute, the two sharing the
 * address and the window through m_Url and m_Model. The list is resolved anew each time, and its
 * last entry after an add is taken as the command's window.
 */
#include "browser/group/BrowserCommand.h"

#include <algorithm>

#include "browser/web/IWebBrowserListModel.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/registry/ViewId.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

BrowserCommand::BrowserCommand(const std::string& url) : m_Url(url) {
    auto list = VadevFramework::Container::Resolve<IWebBrowserListModel>();
    if (!list) return;  // the container has logged it
    list->CreateNewWebModel(url);
    if (!list->WebModelList().empty()) m_Model = list->WebModelList().back();
}

void BrowserCommand::Execute() {
    auto& views = VadevFramework::UIManager::Instance();
    views.QuitAll(VadevFramework::QuitOptions::None);
    if (auto list = VadevFramework::Container::Resolve<IWebBrowserListModel>()) {
        const IWebBrowserListModel::ModelList& models = list->WebModelList();
        // Looks for the exact window object, so one that left the list while the views quit is
        // replaced; models is a reference and already shows the added entry.
        if (m_Model && std::find(models.begin(), models.end(), m_Model) == models.end()) {
            list->CreateNewWebModel(m_Url);
            m_Model = models.empty() ? nullptr : models.back();
        }
    }
    views.Enter(static_cast<int>(ViewId::WebBrowserGroupView), VadevFramework::EnterOptions::PushStack);
    if (m_Model)
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OpenWebBrowser,
                                                            {m_Model->ID()});
}

}  // namespace Nimbo
