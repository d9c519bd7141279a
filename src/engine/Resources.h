#pragma once

namespace Engine {

// The engine's resource store. Loaded assets that nothing references any
// more can be released on request; the shell asks for that whenever the
// application is paused.
class Resources {
public:
    static void UnloadUnusedAssets();
    // How many releases have been asked for since start-up.
    static int unloadUnusedAssetsRequests() { return s_UnloadRequests; }
    static void Reset() { s_UnloadRequests = 0; }

private:
    static inline int s_UnloadRequests = 0;
};

}  // namespace Engine
