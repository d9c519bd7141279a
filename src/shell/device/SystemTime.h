#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "engine/canvas/Text.h"

namespace Nimbo {

// The clock of the desktop and the dock: "hh:mm" on the 12-hour clock (two
// digits each, no AM/PM), refreshed every 10 seconds of real time by one
// timer per slot (1: the desktop, 2: the dock). Starting a clock stops both
// slots first, so at most one clock timer runs. A text destroyed meanwhile
// is left alone. The local time comes from the machine's clock unless a
// test sets another. Main thread only.
class SystemTime {
public:
    using LocalClock = std::function<std::tm()>;
    static constexpr float kRefreshSeconds = 10;

    SystemTime() = delete;

    static void UpdateTime(Engine::Text* timeText);
    static void UpdateDockTime(Engine::Text* timeText);
    static void CancelTime();
    static void ShowTime(Engine::Text* timeText);
    static void UpdateTime(const std::string& time, Engine::Text* timeText);
    static std::string TimeText(const std::tm& local);

    static int TimerId1() { return m_TimerId1; }
    static int TimerId2() { return m_TimerId2; }
    // An empty clock is the machine's local time.
    static void SetLocalClock(LocalClock clock) { s_LocalClock = std::move(clock); }
    static void Reset();

private:
    static void RunTimer(Engine::Text* timeText, int& slot);

    static inline int m_TimerId1 = -1;
    static inline int m_TimerId2 = -1;
    static inline LocalClock s_LocalClock;
};

}  // namespace Nimbo
