#pragma once

#include <string>

#include "shell/toast/ToastType.h"

namespace Nimbo {

// The result toasts of the captures: an icon toast of a language-table
// key's text, shown at once, or, while the request came by voice
// (Toast::IsVoice), 1.1 s later (scaled time), clearing the voice flag as it
// shows. Main thread only.
class CaptureToast {
public:
    CaptureToast() = delete;

    static constexpr float kVoiceDelay = 1.1f;

    static void Show(ToastType type, const std::string& key, float seconds);
};

}  // namespace Nimbo
