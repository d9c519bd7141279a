/*
 * Maps one touch pad payload to a capture call: "type" separates a screenshot from recording, and
 * "start" is read only on the recording branch. Where a usage event is sent, it goes out before
 * the capture service is looked up, so it is recorded even if no service is found.
 */
#include "shell/message/NimboScreenEventMessage.h"

#include "framework/core/Container.h"
#include "shell/message/MessageFields.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/services/IScreenCapture.h"

namespace Nimbo {
namespace {

using VadevFramework::SDKAdapter::DataAnalysisDefine;
using VadevFramework::SDKAdapter::DataAnalysisMgr;

// The local pointer holds the service for the length of the call; an empty resolve skips it. A
// plain function pointer takes only lambdas that capture nothing.
void WithCapture(void (*use)(IScreenCapture&)) {
    if (auto capture = VadevFramework::Container::Resolve<IScreenCapture>()) use(*capture);
}

}  // namespace

void NimboScreenEventMessage::Execute() {
    if (MessageFields::ReadInt(m_Data, "type") != kRecordType) {
        DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::TOUCH_PAD, DataAnalysisDefine::TOUCHPAD_SHOT, {});
        WithCapture([](IScreenCapture& capture) { capture.Screenshot(ScreenshotType::Direct); });
        return;
    }
    if (MessageFields::ReadBool(m_Data, "start")) {
        DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::TOUCH_PAD, DataAnalysisDefine::TOUCHPAD_RECORD, {});
        WithCapture([](IScreenCapture& capture) { capture.ScreenRecordUse(); });
    } else {
        WithCapture([](IScreenCapture& capture) { capture.RecordStop(); });
    }
}

}  // namespace Nimbo
