#include "shell/android/ShellCalls.h"

#include <exception>

#include "engine/core/Debug.h"
#include "shell/android/AndroidUtils.h"
#include "shell/android/ShockLogic.h"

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
    Guarded("GetOrientation", [&] { landscape = AndroidUtils::GetOrientation(); });
    return landscape;
}

void ShellCalls::StartOneShock(int milliseconds, int amplitude) {
    Guarded("StartOneShock", [&] { ShockLogic::StartOneShock(milliseconds, amplitude); });
}

void ShellCalls::ShowIconToast(int type, const std::string& text, float) {
    Engine::Debug::Log("Toast:" + std::to_string(type) + " " + text);
}

}  // namespace Nimbo
