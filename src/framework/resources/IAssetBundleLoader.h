#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"

namespace VadevFramework {

// Loads bundles and the assets in them, at once or over frames. Paths are
// full paths or URLs as the engine takes them. Asynchronous calls report
// progress from 0 to 1 and call back once, on the main thread: inside the
// call when the result is at hand, on a later frame otherwise. Assets are
// asked for by type: GetAsset<T> gives nothing when the asset is not a T.
// Implemented by each layer of the resource chain (ResManager and below).
class IAssetBundleLoader {
public:
    using BundleCallback = std::function<void(const std::shared_ptr<Engine::AssetBundle>&)>;
    using AssetCallback = std::function<void(const std::shared_ptr<Engine::Asset>&)>;
    using ProgressCallback = std::function<void(float)>;
    // Whether an asset is of the type asked for.
    using AssetMatch = bool (*)(const Engine::Asset&);

    template <class T>
    static bool IsAsset(const Engine::Asset& asset) {
        if constexpr (std::is_base_of_v<T, Engine::Asset>)
            return true;
        else
            return dynamic_cast<const T*>(&asset) != nullptr;
    }

    virtual ~IAssetBundleLoader() = default;

    virtual std::shared_ptr<Engine::AssetBundle> LoadAssetBundle(const std::string& abPath) = 0;
    virtual void LoadAssetBundleAsync(const std::string& abPath, BundleCallback callback,
                                      ProgressCallback progressCallback) = 0;
    // The untyped forms of GetAsset<T> and GetAssetAsync<T>: `isT` is the type asked for.
    virtual std::shared_ptr<Engine::Asset> GetAssetMatching(AssetMatch isT, const std::string& abPath,
                                                            const std::string& assetName) = 0;
    virtual void GetAssetAsyncMatching(AssetMatch isT, const std::string& abPath, const std::string& assetName,
                                       AssetCallback callback, ProgressCallback progressCallback) = 0;
    virtual void Unload(const std::string& abPath, bool unloadAllLoadedObjects) = 0;
    virtual void UnloadAll(bool unloadAllLoadedObjects) = 0;

    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& abPath, const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(GetAssetMatching(&IsAsset<T>, abPath, assetName));
    }
    template <class T>
    void GetAssetAsync(const std::string& abPath, const std::string& assetName,
                       std::function<void(std::shared_ptr<T>)> callback, ProgressCallback progressCallback = {}) {
        GetAssetAsyncMatching(&IsAsset<T>, abPath, assetName, Typed(std::move(callback)), std::move(progressCallback));
    }

protected:
    template <class T>
    static AssetCallback Typed(std::function<void(std::shared_ptr<T>)> callback) {
        return [callback = std::move(callback)](const std::shared_ptr<Engine::Asset>& asset) {
            if (callback) callback(std::dynamic_pointer_cast<T>(asset));
        };
    }
};

}  // namespace VadevFramework
