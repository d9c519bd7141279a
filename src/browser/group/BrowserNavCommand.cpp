/*
 * Tells every open view to quit before pushing the browser screen, and hands over no address and
 * no window.
 */
#include "browser/group/BrowserNavCommand.h"

#include "shell/registry/ViewId.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void BrowserNavCommand::Execute() {
    auto& views = VadevFramework::UIManager::Instance();
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::WebBrowserGroupView), VadevFramework::EnterOptions::PushStack);
}

}  // namespace Nimbo
