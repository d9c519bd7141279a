/*
 * Splits opening the page in two: the constructor leaves the id in the shared model and Execute
 * switches views, so the id is there before the page is entered.
 */
#include "store/pages/StoreLaboratoryCommand.h"

#include "framework/core/Container.h"
#include "shell/registry/ViewId.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "store/pages/IStoreLaboratoryModel.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

StoreLaboratoryCommand::StoreLaboratoryCommand(std::int32_t resourceId) {
    // With several commands made before one runs, the last id set wins.
    if (auto model = VadevFramework::Container::Resolve<IStoreLaboratoryModel>()) model->SetResourceId(resourceId);
}

void StoreLaboratoryCommand::Execute() {
    using VadevFramework::SDKAdapter::DataAnalysisDefine;
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_ARSTORE,
                                                                        DataAnalysisDefine::ARSTORE_LABORATORY, {});
    auto& views = VadevFramework::UIManager::Instance();
    // Closing comes first; afterwards it would take the new page too.
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::StoreLaboratoryView), VadevFramework::EnterOptions::PushStack);
}

}  // namespace Nimbo
