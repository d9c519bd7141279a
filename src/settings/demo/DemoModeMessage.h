#pragma once

#include <memory>

#include "engine/routines/Routine.h"
#include "framework/tasks/Task.h"
#include "shell/message/INativeMessage.h"

namespace Nimbo {

// "PSENSOR_ENABLE" with {"enable": bool}: the glasses' proximity sensor
// while demo mode is on. A take-off (false) starts the countdown; once the
// glasses have stayed off for 5 s of scaled time it pops the top view group
// (or shows the home when there is nothing to pop) and marks the time out.
// A put-on (true) after that quits every view and enters the demo screen
// (view 50) on a new stack group. Every message while demo mode is on
// stops the running countdown first, so only an uninterrupted 5 s counts.
// An "enable" that is missing or not a boolean is logged and changes
// nothing more. With demo mode off messages are ignored.
//
// The countdown and the time-out mark are shared by every message. Main
// thread only.
class DemoModeMessage : public DataMessage {
public:
    static constexpr float kTimeOutSeconds = 5;

    using DataMessage::DataMessage;
    void Execute() override;

    // Stops and forgets the running countdown, if any.
    static void StopCountdown();
    static bool Counting() { return timer && timer->Running(); }
    static bool IsTimeOut() { return isTimeOut; }
    // The shared state as at start: no countdown, no time out (tests).
    static void Forget();

private:
    static Engine::Routine Countdown();

    static inline std::shared_ptr<VadevFramework::Task> timer;
    static inline bool isTimeOut = false;
};

}  // namespace Nimbo
