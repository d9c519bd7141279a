#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/TextAsset.h"

namespace Engine {

// The engine's resource store: the built-in assets the app ships with, by
// name. Two kinds:
//  - assets the host (or a test) adds before the program starts (Add);
//  - text assets shipped as files: Load<TextAsset>("AppConfig") reads
//    "AppConfig.json" (or, when that is absent, "AppConfig.txt") from the
//    folder "Resources" of the streaming-assets folder. A name may hold
//    sub-folders ("UI/Menu"); a missing resource gives nothing without a
//    message, a name with a ".." segment or an unreadable file gives nothing
//    with an error line.
// An added asset takes precedence over a file of the same name. Assets
// that loaded bundles decoded and nothing references any more are released
// on request (UnloadUnusedAssets); the shell asks for that whenever the
// application is paused. Main thread only.
class Resources {
public:
    // Replaces an added asset of the same name.
    static void Add(const std::string& name, std::shared_ptr<Asset> asset);

    // The built-in asset of that name when it is a T, otherwise null.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        if (auto added = std::dynamic_pointer_cast<T>(Find(name))) return added;
        if constexpr (std::is_same_v<T, TextAsset>) return LoadText(name);
        return nullptr;
    }

    static void UnloadUnusedAssets();
    // How many releases have been asked for since start-up.
    static int unloadUnusedAssetsRequests() { return s_UnloadRequests; }
    // Forgets the added assets and the release count (tests).
    static void Reset();

private:
    static std::shared_ptr<Asset> Find(const std::string& name);
    static std::shared_ptr<TextAsset> LoadText(const std::string& path);

    static inline int s_UnloadRequests = 0;
};

}  // namespace Engine
