#pragma once

#include "shell/message/IOpenSceneModel.h"

namespace Nimbo {

// The XR app the avatar scene was opened from: the open-scene parameter
// "packagename" with a non-empty value. The editor offers the way back to
// it, and forgets it once it opens it or the home key is pressed. Main
// thread only.
class AvatarCallingApp {
public:
    static constexpr const char* kPackageKey = "packagename";

    AvatarCallingApp() = delete;

    static bool Exists(IOpenSceneModel* openScene);
    // Removes the entry when it names an app.
    static void Forget(IOpenSceneModel* openScene);
    // Reads and removes the entry, then opens that app (nothing without one).
    static void Open(IOpenSceneModel* openScene);
};

}  // namespace Nimbo
