#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/TextAsset.h"

namespace Engine {

// The engine's resource store. Built-in resources are text assets shipped
// with the program: Load<TextAsset>("AppConfig") reads "AppConfig.json" (or,
// when that is absent, "AppConfig.txt") from the folder "Resources" of the
// streaming-assets folder (Application::streamingAssetsPath()). A name may
// hold sub-folders ("UI/Menu"); a missing resource gives nothing without a
// message, a name with a ".." segment or an unreadable file gives nothing
// with an error line. Loaded assets that nothing references any more can be
// released on request; the shell asks for that whenever the application is
// paused. Main thread only.
class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        static_assert(std::is_same_v<T, TextAsset>, "built-in resources are text assets");
        return LoadText(path);
    }

    static void UnloadUnusedAssets();
    // How many releases have been asked for since start-up.
    static int unloadUnusedAssetsRequests() { return s_UnloadRequests; }
    static void Reset() { s_UnloadRequests = 0; }

private:
    static std::shared_ptr<TextAsset> LoadText(const std::string& path);

    static inline int s_UnloadRequests = 0;
};

}  // namespace Engine
