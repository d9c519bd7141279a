#pragma once

namespace Nimbo {

// The volume notice's front: Show enters view 3 and, with a time above 0,
// quits it after that many seconds of real time (a new Show cancels the old
// timer first). While the notice is forbidden (SetCanActive(false), by the
// settings page and demo mode) Show does nothing. Timer ids are never
// reused, so cancelling an id that has fired touches no other timer. Main
// thread only.
class GlobalVolumeNotify {
public:
    static constexpr int kViewId = 3;

    GlobalVolumeNotify() = delete;

    static void Show(float autoHideTime);
    static void Hide();
    // False forbids the notice and hides it at once.
    static void SetCanActive(bool active);
    static void CancelTimer();
    static void Quit();

    static bool CanActive() { return m_CanActive; }
    static void Reset();

private:
    static inline int m_TaskTimer = -1;
    static inline bool m_CanActive = true;
};

}  // namespace Nimbo
