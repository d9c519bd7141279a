#pragma once

#include "shell/message/INativeMessage.h"

namespace Nimbo {

// "NIMBO_SCREEN_EVENT": the touch pad's capture request. "type" 1 is screen
// recording: with "start" true it records "Touch_Pad" / "TouchPad_Record" and
// starts a recording, with false it stops it; any other "type" records
// "Touch_Pad" / "TouchPad_Shot" and takes a screenshot at once. The captures
// are reached through IScreenCapture.
class NimboScreenEventMessage : public DataMessage {
public:
    static constexpr int kRecordType = 1;

    using DataMessage::DataMessage;
    void Execute() override;
};

}  // namespace Nimbo
