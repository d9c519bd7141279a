#pragma once

#include <memory>
#include <string>

#include "framework/IAssetBundleLoader.h"
#include "framework/IDependencyLoader.h"

namespace VadevFramework {

// The resource chain as the program uses it: the asset cache (ResModule)
// over dependency resolution (DepAssetBundleLoader) over the bundle tasks.
// Reading the manifest closes the manifest bundle afterwards and keeps the
// manifest. Main thread only.
class DepResModule : public IAssetBundleLoader, public IDependencyLoader {
public:
    DepResModule();
    // Reads the manifest at once from the manifest bundle at that path.
    explicit DepResModule(const std::string& manifestAssetBundlePath);

    void LoadManifestAssetBundle(const std::string& abPath) override;
    // The callback runs once the read has ended, a manifest found or not.
    void LoadManifestAssetBundleAsync(const std::string& abPath, std::function<void()> callback,
                                      std::function<void(float)> progressCallback) override;

    std::shared_ptr<Engine::AssetBundle> LoadAssetBundle(const std::string& abPath) override;
    void LoadAssetBundleAsync(const std::string& abPath, BundleCallback callback,
                              ProgressCallback progressCallback) override;
    std::shared_ptr<Engine::Asset> GetAssetMatching(AssetMatch isT, const std::string& abPath,
                                                    const std::string& assetName) override;
    void GetAssetAsyncMatching(AssetMatch isT, const std::string& abPath, const std::string& assetName,
                               AssetCallback callback, ProgressCallback progressCallback) override;
    void Unload(const std::string& abPath, bool unloadAllLoadedObjects) override;
    void UnloadAll(bool unloadAllLoadedObjects) override;

private:
    void SetupLoader();

    std::shared_ptr<IAssetBundleLoader> m_Loader;
    std::shared_ptr<IDependencyLoader> m_DepLoader;
};

}  // namespace VadevFramework
