/*
 * Empties the view stack before entering the store view, an order that matters because quitting
 * everything afterwards would close the store view as well.
 */
#include "store/pages/ARStoreCommand.h"

#include "shell/registry/ViewId.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void ARStoreCommand::Execute() {
    auto& views = VadevFramework::UIManager::Instance();
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::StoreView), VadevFramework::EnterOptions::PushStack);
    using VadevFramework::SDKAdapter::DataAnalysisDefine;
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_DOCK,
                                                                        DataAnalysisDefine::DOCK_ARSTORE, {});
}

}  // namespace Nimbo
