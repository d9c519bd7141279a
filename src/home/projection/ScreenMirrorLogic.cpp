/*
 * Hands the exit to AndroidUtils, then counts it as a dock event with no extra parameters; it
 * keeps no state of its own.
 */
#include "home/projection/ScreenMirrorLogic.h"

#include "shell/android/AndroidUtils.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"

namespace Nimbo {

void ScreenMirrorLogic::StartMirror() {
    AndroidUtils::Change2DAndFinishApp();
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(
        VadevFramework::SDKAdapter::DataAnalysisDefine::NIMBO_DOCK,
        VadevFramework::SDKAdapter::DataAnalysisDefine::DOCK_PHONEAPP, {});
}

}  // namespace Nimbo
