/*
 * Shows a capture's result toast, at once or from a timer when the voice flag is set.
 */
#include "media/capture/CaptureToast.h"

#include "framework/tables/TDLanguage.h"
#include "framework/tasks/Timer.h"
#include "shell/toast/Toast.h"

namespace Nimbo {

void CaptureToast::Show(ToastType type, const std::string& key, float seconds) {
    if (!Toast::IsVoice) {
        Toast::ShowIconToast(type, VadevFramework::TDLanguageTable::Get(key), seconds);
        return;
    }
    // The text is looked up when the timer fires; until then this call leaves IsVoice set.
    VadevFramework::Timer::Instance().Post2Scale(
        [type, key, seconds](int) {
            Toast::ShowIconToast(type, VadevFramework::TDLanguageTable::Get(key), seconds);
            Toast::IsVoice = false;
        },
        kVoiceDelay);
}

}  // namespace Nimbo
