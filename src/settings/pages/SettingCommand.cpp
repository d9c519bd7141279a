/*
 * Clears the screen, enters one view on the stack and reports the visit; nothing is kept between
 * runs.
 */
#include "settings/pages/SettingCommand.h"

#include "shell/registry/ViewId.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void SettingCommand::Execute() {
    using VadevFramework::SDKAdapter::DataAnalysisDefine;
    auto& views = VadevFramework::UIManager::Instance();
    // Clearing comes before Enter, since the other order would remove the settings screen as well.
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::SettingView), VadevFramework::EnterOptions::PushStack);
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_DOCK,
                                                                        DataAnalysisDefine::DOCK_SETTING, {});
}

}  // namespace Nimbo
