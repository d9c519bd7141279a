#include "ui/services/ShellCallsHolder.h"

#include "engine/core/Debug.h"

namespace VadevFramework {
namespace {

// Before start-up installs the shell's calls.
class NoShellCalls final : public IShellCalls {
public:
    void Change3Dof(bool) override { Missing("Change3Dof"); }
    void SetPhoneThreeDof() override { Missing("SetPhoneThreeDof"); }
    void SetOrientation(bool) override { Missing("SetOrientation"); }
    bool GetOrientation() override {
        Missing("GetOrientation");
        return false;
    }
    void StartOneShock(int, int) override { Missing("StartOneShock"); }
    void ShowIconToast(int, const std::string&, float) override { Missing("ShowIconToast"); }

private:
    static void Missing(const char* call) {
        Engine::Debug::LogWarning(std::string("ShellCalls: no shell installed; ") + call + " is dropped");
    }
};

}  // namespace

std::shared_ptr<IShellCalls>& ShellCallsHolder::Installed() {
    static std::shared_ptr<IShellCalls> installed;
    return installed;
}

IShellCalls& ShellCallsHolder::Get() {
    static NoShellCalls none;
    if (const auto& calls = Installed()) return *calls;
    return none;
}

void ShellCallsHolder::Install(std::shared_ptr<IShellCalls> calls) { Installed() = std::move(calls); }

}  // namespace VadevFramework
