#pragma once

#include <memory>

#include "ui/services/IShellCalls.h"

namespace VadevFramework {

// Where the ui layer finds the shell's calls (IShellCalls). Main thread only.
class ShellCallsHolder {
public:
    // The installed calls, or the logging stand-in.
    static IShellCalls& Get();
    // Null puts the stand-in back.
    static void Install(std::shared_ptr<IShellCalls> calls);

private:
    static std::shared_ptr<IShellCalls>& Installed();
};

}  // namespace VadevFramework
