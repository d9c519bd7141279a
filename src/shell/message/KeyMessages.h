#pragma once

#include "shell/message/INativeMessage.h"

namespace Nimbo {

// The messages of the phone's keys. Each tells the bus and records the usage
// event "Touch_Pad" with its label.

// "HOME": acknowledged to the Android side with "HOME_RECEIVE", then HomeBtnDown.
class HomeMessage : public INativeMessage {
public:
    void Execute() override;
};

// "HOME_LONG": echoed to the Android side, then HomeLong.
class HomeLongPressMessage : public INativeMessage {
public:
    void Execute() override;
};

// "BACK": BackBtnDown.
class BackMessage : public INativeMessage {
public:
    void Execute() override;
};

}  // namespace Nimbo
