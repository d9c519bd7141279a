#pragma once

#include "shell/message/INativeMessage.h"

namespace Nimbo {

// The phone's 3DoF messages.

// "THREEDOFRAY_RESET": ThreeDofReset, no parameters (the phone control recentres the ray).
class ThreeDofResetMessage : public INativeMessage {
public:
    void Execute() override;
};

// "THREEFINGER_LEFT" (0), "THREEFINGER_RIGHT" (1), "THREEFINGER_Down" (2): ThreeFingers with [the index].
class ThreeFingerMessage : public INativeMessage {
public:
    explicit ThreeFingerMessage(int index) : m_Index(index) {}
    void Execute() override;

private:
    int m_Index;
};

// "3DOF_CHANGE_EVENT" {"open": bool}: the phone's 3DoF switch
// (ThreeDofManager::TouchPadChange3Dof), then the usage event "Touch_Pad"
// with "3Dof_Open" or "3Dof_Off". Without a boolean "open" it throws (the
// rule logs and drops it).
class Change3DofMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

}  // namespace Nimbo
