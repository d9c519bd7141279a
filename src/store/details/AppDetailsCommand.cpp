/*
 * Opens the details page in two steps: the constructor leaves the id in the page's model, and
 * Execute switches the screens.
 */
#include "store/details/AppDetailsCommand.h"

#include "framework/core/Container.h"
#include "shell/registry/ViewId.h"
#include "store/details/IApplicationDetailsModel.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

AppDetailsCommand::AppDetailsCommand(const std::string& storeId) {
    if (auto model = VadevFramework::Container::Resolve<IApplicationDetailsModel>()) model->SetStoreID(storeId);
}

void AppDetailsCommand::Execute() {
    auto& views = VadevFramework::UIManager::Instance();
    // The old screens go first; in the other order the page just entered would be closed with
    // them.
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::ApplicationDetailsView), VadevFramework::EnterOptions::PushStack);
}

}  // namespace Nimbo
