#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/base/LifetimeToken.h"
#include "framework/resources/IAssetBundleLoader.h"
#include "framework/resources/IDependencyLoader.h"

namespace VadevFramework {

// Opens the bundles a bundle needs, as the manifest lists them, before the
// bundle itself; each is looked for in the bundle's own folder. One request
// takes care of each bundle once, so a manifest with a cycle ends and opens
// each bundle once. Without a manifest, bundles load
// without their dependencies. Unloading a bundle leaves its dependencies
// open. Asynchronous loads report the dependencies as progress 0 to 0.5 and
// the bundle (or asset) as 0.5 to 1.
//
// A loader that is gone when an asynchronous step comes back calls nobody
// back. Main thread only.
class DepAssetBundleLoader : public IAssetBundleLoader, public IDependencyLoader {
public:
    DepAssetBundleLoader();
    explicit DepAssetBundleLoader(std::shared_ptr<IAssetBundleLoader> loader);

    void LoadManifestAssetBundle(const std::string& abPath) override;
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

    bool manifestLoaded() const { return m_ManifestLoaded; }
    // The arithmetic mean; 0 for no values.
    static float Average(const std::vector<float>& values);

private:
    // The bundle names one request has taken care of so far.
    using Visited = std::set<std::string>;

    void LoadDepAssetBundle(const std::string& abPath, Visited& visited);
    void LoadDepAssetBundleAsync(const std::string& abPath, std::function<void()> done, ProgressCallback progress,
                                 Visited& visited);
    // The paths of what the manifest says the bundle needs, directly or
    // through others, and the request has not taken care of yet, each after
    // its own needs; they are marked taken care of.
    std::vector<std::string> DependenciesOf(const std::string& abPath, Visited& visited) const;
    // The second phase of an asynchronous request, once the dependencies are open.
    void AfterDependencies(const std::string& abPath, ProgressCallback progressCallback,
                           std::function<void(ProgressCallback)> load);

    std::shared_ptr<IAssetBundleLoader> m_Loader;
    std::shared_ptr<Engine::AssetBundleManifest> m_CoreManifest;
    bool m_ManifestLoaded = false;
    Engine::LifetimeToken m_Life;
};

}  // namespace VadevFramework
