#pragma once

#include <memory>
#include <string>

#include "engine/Asset.h"

namespace Engine {

// The engine's resource store. It holds the built-in assets the app ships
// with, by name: the host (or a test) adds them before the program starts,
// and Load finds one by name and type. Loaded assets that nothing references
// any more can be released on request; the shell asks for that whenever the
// application is paused. Main thread only.
class Resources {
public:
    // Replaces an asset of the same name.
    static void Add(const std::string& name, std::shared_ptr<Asset> asset);
    // The built-in asset of that name when it is a T, otherwise null.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        return std::dynamic_pointer_cast<T>(Find(name));
    }

    static void UnloadUnusedAssets();
    // How many releases have been asked for since start-up.
    static int unloadUnusedAssetsRequests() { return s_UnloadRequests; }
    // Forgets the built-in assets and the release count (tests).
    static void Reset();

private:
    static std::shared_ptr<Asset> Find(const std::string& name);

    static inline int s_UnloadRequests = 0;
};

}  // namespace Engine
