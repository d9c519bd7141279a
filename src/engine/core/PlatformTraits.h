#pragma once

#include "engine/core/Application.h"

namespace Engine {

// What the running platform offers a text field: a system on-screen
// keyboard (Android does, a desktop does not), whether it counts as a
// mobile platform (which draws a field's caret only when asked), whether it
// is tvOS (which activates fields on selection differently) and whether
// its ctrl key is Command (macOS). The defaults follow
// Application::platform(); the host or a test may replace them. Main thread
// only.
struct PlatformTraits {
    bool systemKeyboard = false;
    bool mobile = false;
    bool tvOS = false;
    bool macOS = false;

    static PlatformTraits Defaults(RuntimePlatform platform) {
        const bool android = platform == RuntimePlatform::Android;
        return {android, android, false, false};
    }
    static PlatformTraits Current();
    static void Set(const PlatformTraits& traits);
    // Back to the defaults of the platform.
    static void Reset();
};

}  // namespace Engine
