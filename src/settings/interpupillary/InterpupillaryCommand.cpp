/*
 * Swaps whatever is on screen for a single view and then sends a usage event; the command holds no
 * state of its own.
 */
#include "settings/interpupillary/InterpupillaryCommand.h"

#include "shell/registry/ViewId.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void InterpupillaryCommand::Execute() {
    using VadevFramework::SDKAdapter::DataAnalysisDefine;
    auto& views = VadevFramework::UIManager::Instance();
    // QuitAll has to come first: run after Enter, it would also take down the view just opened.
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::InterpupillaryView), VadevFramework::EnterOptions::PushStack);
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_SETTING,
                                                                        DataAnalysisDefine::PUPILLARY_DISTANCE, {});
}

}  // namespace Nimbo
