#pragma once

#include <memory>
#include <string>

#include "framework/resources/IAssetBundleLoader.h"

namespace VadevFramework {

// A bundle loader that hands every call to the loader it stands in front of
// (m_Loader, set by the derived class before use). The base of the fronts of
// the resource chain, ResManager and DepResModule. Main thread only.
class ForwardingBundleLoader : public IAssetBundleLoader {
public:
    std::shared_ptr<Engine::AssetBundle> LoadAssetBundle(const std::string& abPath) override;
    void LoadAssetBundleAsync(const std::string& abPath, BundleCallback callback,
                              ProgressCallback progressCallback) override;
    std::shared_ptr<Engine::Asset> GetAssetMatching(AssetMatch isT, const std::string& abPath,
                                                    const std::string& assetName) override;
    void GetAssetAsyncMatching(AssetMatch isT, const std::string& abPath, const std::string& assetName,
                               AssetCallback callback, ProgressCallback progressCallback) override;
    void Unload(const std::string& abPath, bool unloadAllLoadedObjects) override;
    void UnloadAll(bool unloadAllLoadedObjects) override;

protected:
    std::shared_ptr<IAssetBundleLoader> m_Loader;
};

}  // namespace VadevFramework
