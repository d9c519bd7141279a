/*
 * Quits the top banner before entering the library, so the banner has left the view stack when the
 * library joins its top group.
 */
#include "store/library/BuiltInAppCommand.h"

#include "shell/registry/ViewId.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void BuiltInAppCommand::Execute() {
    auto& views = VadevFramework::UIManager::Instance();
    views.Quit(static_cast<int>(ViewId::TopBannerView), VadevFramework::QuitOptions::LeaveStack);
    views.Enter(static_cast<int>(ViewId::BuiltInAppView), VadevFramework::EnterOptions::CombineStackTop);
}

}  // namespace Nimbo
