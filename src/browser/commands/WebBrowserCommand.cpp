/*
 * The constructor does the work on the window list and Execute the work on the screen, so the
 * chosen window is already current when the view opens. Making a command with an address therefore
 * changes the list even if Execute is never called.
 */
#include "browser/commands/WebBrowserCommand.h"

#include "browser/web/IWebBrowserListModel.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/registry/ViewId.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

WebBrowserCommand::WebBrowserCommand(const std::string& url, UseType useType) {
    auto list = VadevFramework::Container::Resolve<IWebBrowserListModel>();
    if (!list) return;  // the container has logged it
    list->CreateNewWebModel(url);
    // The window is picked back from the list because a full list adds none; the use then goes to
    // the window that was taken instead.
    m_Model = list->PickFirst();
    if (!m_Model) return;
    m_Model->SetUseType(useType);
    list->SelectAsFirst(m_Model);
}

void WebBrowserCommand::Execute() {
    auto& views = VadevFramework::UIManager::Instance();
    views.QuitAll();
    views.Enter(static_cast<int>(ViewId::WebBrowserView), VadevFramework::EnterOptions::PushStack);
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(
        VadevFramework::SDKAdapter::DataAnalysisDefine::NIMBO_DOCK,
        VadevFramework::SDKAdapter::DataAnalysisDefine::DOCK_BROWSER, {});
    // Sent last, because the view must have been entered before it can be asked to open the page.
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OnOpenWeb);
}

}  // namespace Nimbo
