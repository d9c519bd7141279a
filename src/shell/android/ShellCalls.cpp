/*
 * Offers shell operations to callers that should not have to handle bridge exceptions. The calls
 * to AndroidUtils and ShockLogic run through Guarded, which logs a std::exception and returns
 * normally, so the caller is not told of the failure. ShowIconToast does not use the guard; it
 * checks its type number instead.
 */
#include "shell/android/ShellCalls.h"

#include <exception>

#include "engine/core/Debug.h"
#include "shell/android/AndroidUtils.h"
#include "shell/android/ShockLogic.h"
#include "shell/toast/Toast.h"

namespace Nimbo {
namespace {

// A bridge failure is logged and the caller goes on.
template <class F>
void Guarded(const char* call, F&& bridge) {
    try {
        bridge();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("ShellCalls.") + call + ": " + error.what());
    }
}

}  // namespace

void ShellCalls::Change3Dof(bool open) {
    Guarded("Change3Dof", [&] { AndroidUtils::Change3Dof(open); });
}

void ShellCalls::SetPhoneThreeDof() {
    Guarded("SetPhoneThreeDof", [] { AndroidUtils::SetPhoneThreeDof(); });
}

void ShellCalls::SetOrientation(bool landscape) {
    Guarded("SetOrientation", [&] { AndroidUtils::SetOrientation(landscape); });
}

bool ShellCalls::GetOrientation() {
    bool landscape = false;
    // Assigned only when the call returns, so a failure leaves false, the same answer as for an
    // orientation other than landscape.
    Guarded("GetOrientation", [&] { landscape = AndroidUtils::GetOrientation(); });
    return landscape;
}

void ShellCalls::StartOneShock(int milliseconds, int amplitude) {
    Guarded("StartOneShock", [&] { ShockLogic::StartOneShock(milliseconds, amplitude); });
}

void ShellCalls::ShowIconToast(int type, const std::string& text, float seconds) {
    // Checked before the cast, both ends included. This relies on error being the lowest and
    // finish the highest toast type; a type added outside them would be refused here.
    if (type < static_cast<int>(ToastType::error) || type > static_cast<int>(ToastType::finish)) {
        Engine::Debug::LogError("ShellCalls.ShowIconToast: no toast of type " + std::to_string(type));
        return;
    }
    Toast::ShowIconToast(static_cast<ToastType>(type), text, seconds);
}

}  // namespace Nimbo
