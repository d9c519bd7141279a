#include "shell/message/KeyMessages.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "shell/android/AndroidUtils.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"

namespace Nimbo {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::SDKAdapter::DataAnalysisDefine;
using VadevFramework::SDKAdapter::DataAnalysisMgr;

void HomeMessage::Execute() {
    AndroidUtils::ReceiveHomeBtn();
    EventSystemManager::Instance().Send(AndroidEventID::HomeBtnDown);
    DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::TOUCH_PAD, DataAnalysisDefine::HOME, {});
}

void HomeLongPressMessage::Execute() {
    AndroidUtils::ReceiveHomeLong();
    EventSystemManager::Instance().Send(AndroidEventID::HomeLong);
    DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::TOUCH_PAD, DataAnalysisDefine::HOME_LONG_TAP, {});
}

void BackMessage::Execute() {
    EventSystemManager::Instance().Send(AndroidEventID::BackBtnDown);
    DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::TOUCH_PAD, DataAnalysisDefine::BACK, {});
}

}  // namespace Nimbo
