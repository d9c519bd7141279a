#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/LifetimeToken.h"
#include "framework/resources/IAssetBundleLoader.h"

namespace VadevFramework {

// The asset cache of the resource chain: assets by bundle path and asset
// name (exact texts), so repeated template and card lookups skip the
// bundle. A hit must be of the type asked for; anything else (an empty
// slot, another type) is a miss, and what the load below gives on a miss
// is stored, nothing included. Cached assets stay until their bundle path
// is unloaded with unloadAllLoadedObjects, or everything is. Bundle loads
// pass straight through. A module that is gone when an asynchronous load
// comes back calls nobody back. Main thread only.
class ResModule : public IAssetBundleLoader {
public:
    ResModule();
    // A null loader loads nothing.
    explicit ResModule(std::shared_ptr<IAssetBundleLoader> abLoader);

    std::shared_ptr<Engine::AssetBundle> LoadAssetBundle(const std::string& abPath) override;
    void LoadAssetBundleAsync(const std::string& abPath, BundleCallback callback,
                              ProgressCallback progressCallback) override;
    std::shared_ptr<Engine::Asset> GetAssetMatching(AssetMatch isT, const std::string& abPath,
                                                    const std::string& assetName) override;
    // A hit reports progress 1 and calls back at once.
    void GetAssetAsyncMatching(AssetMatch isT, const std::string& abPath, const std::string& assetName,
                               AssetCallback callback, ProgressCallback progressCallback) override;
    void Unload(const std::string& abPath, bool unloadAllLoadedObjects) override;
    // With unloadAllLoadedObjects the cache is emptied and the engine asked to release unused assets.
    void UnloadAll(bool unloadAllLoadedObjects) override;

    template <class T>
    std::shared_ptr<T> GetAssetFromCache(const std::string& abPath, const std::string& assetName) const {
        return std::dynamic_pointer_cast<T>(GetAssetFromCacheMatching(&IsAsset<T>, abPath, assetName));
    }
    std::shared_ptr<Engine::Asset> GetAssetFromCacheMatching(AssetMatch isT, const std::string& abPath,
                                                             const std::string& assetName) const;
    void SetAssetToCache(const std::string& abPath, const std::string& assetName, std::shared_ptr<Engine::Asset> asset);

private:
    std::map<std::string, std::map<std::string, std::shared_ptr<Engine::Asset>>> m_CacheResDic;
    std::shared_ptr<IAssetBundleLoader> m_AbLoader;
    Engine::LifetimeToken m_Life;
};

}  // namespace VadevFramework
