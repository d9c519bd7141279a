/*
 * Turns sensor messages into a small state machine with two shared values, the countdown task and
 * the time-out mark. A take-off clears the mark and starts the countdown, the countdown's end sets
 * the mark, and a put-on acts only when it is set. Both are static, so the countdown does not
 * depend on the message that started it.
 */
#include "settings/demo/DemoModeMessage.h"

#include "engine/core/Time.h"
#include "framework/util/UniError.h"
#include "settings/demo/DemoModeManager.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/registry/ViewId.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void DemoModeMessage::Execute() {
    if (!DemoModeManager::Instance().IsDemoModeEnable()) return;
    StopCountdown();
    // Data that is not an object yields the end iterator, so the one test below covers it together
    // with a missing key.
    auto enable = m_Data.is_object() ? m_Data.find("enable") : m_Data.end();
    if (enable == m_Data.end() || !enable->is_boolean()) {
        VadevFramework::UniError::Log("DemoModeMessage", "Execute", "\"enable\" is missing or not a boolean");
        return;
    }
    if (!enable->get<bool>()) {
        isTimeOut = false;
        timer = VadevFramework::Task::CreateTask(Countdown());
        return;
    }
    if (!isTimeOut) return;
    auto& views = VadevFramework::UIManager::Instance();
    views.QuitAll();
    views.Enter(static_cast<int>(ViewId::DemoModeView), VadevFramework::EnterOptions::PushStack);
}

void DemoModeMessage::StopCountdown() {
    if (timer) timer->Stop();
    timer.reset();
}

void DemoModeMessage::Forget() {
    StopCountdown();
    isTimeOut = false;
}

Engine::Routine DemoModeMessage::Countdown() {
    // The running total is kept in double, so that the frame steps add up
    // without a float's drift.
    double offSeconds = 0;
    for (;;) {
        // The frame's time is added before the test: at 0.5 s a frame, the tenth pass reaches 5
        // and ends the loop.
        offSeconds += Engine::Time::deltaTime();
        if (offSeconds >= kTimeOutSeconds) break;
        co_yield nullptr;
    }
    isTimeOut = true;
    if (!VadevFramework::UIManager::Instance().Pop()) ShowHomeViewLogic::ShowHome();
}

}  // namespace Nimbo
