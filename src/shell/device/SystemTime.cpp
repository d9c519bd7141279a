/*
 * Turns local time into clock text and keeps it fresh with a repeating timer. UpdateTime and
 * UpdateDockTime differ only in the slot that stores their timer id, and both go through RunTimer.
 * A slot of −1 holds no timer, so cancelling twice does nothing.
 */
#include "shell/device/SystemTime.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Object.h"
#include "framework/tasks/Timer.h"

namespace Nimbo {
namespace {

std::tm MachineLocalTime() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void CancelSlot(int& slot) {
    if (slot == -1) return;
    VadevFramework::Timer::Instance().Cancel(slot);
    slot = -1;
}

}  // namespace

void SystemTime::UpdateTime(Engine::Text* timeText) { RunTimer(timeText, m_TimerId1); }

void SystemTime::UpdateDockTime(Engine::Text* timeText) { RunTimer(timeText, m_TimerId2); }

void SystemTime::RunTimer(Engine::Text* timeText, int& slot) {
    // This also resets `slot`, which refers to one of the two ids, so it has to run before the new
    // id is stored.
    CancelTime();
    ShowTime(timeText);
    slot = VadevFramework::Timer::Instance().Post2Really(
        [text = Engine::Ref<Engine::Text>(timeText)](int) { ShowTime(text.Get()); }, kRefreshSeconds, -1);
}

void SystemTime::CancelTime() {
    CancelSlot(m_TimerId1);
    CancelSlot(m_TimerId2);
}

void SystemTime::ShowTime(Engine::Text* timeText) {
    if (timeText) timeText->SetText(TimeText(s_LocalClock ? s_LocalClock() : MachineLocalTime()));
}

void SystemTime::UpdateTime(const std::string& time, Engine::Text* timeText) {
    if (timeText) timeText->SetText(time);
}

// Hours wrap at 12 and 0 becomes 12: 00:05 gives "12:05", 12:30 gives "12:30" and 15:07 gives
// "03:07".
std::string SystemTime::TimeText(const std::tm& local) {
    int hour = local.tm_hour % 12;
    if (hour == 0) hour = 12;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, local.tm_min % 60);
    return text;
}

void SystemTime::Reset() {
    CancelTime();
    s_LocalClock = nullptr;
}

}  // namespace Nimbo
