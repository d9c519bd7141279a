#pragma once

#include <string>

#include "shell/toast/ToastType.h"

namespace Nimbo {

// The one front through which the shell shows toasts: a text toast (view 9)
// or an icon toast (view 36), at most one of either kind on screen. A new
// toast closes both kinds first and cancels their auto-hide timers, so an
// old timer never closes a new toast; toasts are not queued. With an
// auto-hide time above 0 the toast closes itself after that many seconds of
// real time (the framework timer's Post2Really); otherwise it stays until
// the next toast, Hide or Quit.
//
// m_TaskTimer and m_IconTaskTimer hold the id of each kind's auto-hide
// timer: 0 before the first one (no timer has id 0), −1 once it has fired.
// Timer ids are never reused, so cancelling a stored id that has fired or
// was cancelled touches no other timer.
//
// Main thread only.
class Toast {
public:
    Toast() = delete;

    static constexpr int kToastView = 9;
    static constexpr int kIconToastView = 36;

    static void Show(const std::string& content, float autoHideTime);
    static void ShowIconToast(ToastType type, const std::string& content, float autoHideTime);
    // Cancel that kind's auto-hide timer and close it.
    static void Hide();
    static void HideIconToast();
    // Close the view only.
    static void Quit();
    static void QuitIconToast();

    // The next capture request (screenshot or screen recording) came by
    // voice: the capture delays its toasts by 1.1 s and clears the flag
    // when it shows them. Set by the voice words.
    static inline bool IsVoice = false;

    static int TaskTimer() { return m_TaskTimer; }
    static int IconTaskTimer() { return m_IconTaskTimer; }
    // Back to the state at start (tests).
    static void Reset();

private:
    static inline int m_TaskTimer = 0;
    static inline int m_IconTaskTimer = 0;
};

}  // namespace Nimbo
