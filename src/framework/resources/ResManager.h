#pragma once

#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/resources/AssetLocation.h"
#include "framework/resources/ForwardingBundleLoader.h"

namespace VadevFramework {

// The process-wide front of bundle and asset loading. On first use it
// builds the resource chain (DepResModule: asset cache, dependencies, one
// task per bundle) and reads the manifest "AssetBundle/AssetBundle" from the
// package at once, closing the manifest bundle afterwards; the package
// folder must be known by then. Every load goes
// down the chain; the Relative forms first join a path relative to the
// package (or the data folder) under the root the location and the kind of
// load need. Bundles are not counted: a bundle stays open until its path is
// unloaded or everything is. Main thread only.
class ResManager : public Singleton<ResManager>, public ForwardingBundleLoader {
public:
    static constexpr const char* kManifestPath = "AssetBundle/AssetBundle";

    // The root of `dir` for a load at once (sync) or over frames, "/", then the path.
    static std::string CombineRelativePath(const std::string& relativeAbPath, AssetLocation dir, bool sync);

    std::shared_ptr<Engine::AssetBundle> LoadAssetBundleRelative(const std::string& relativeAbPath,
                                                                 AssetLocation dir = AssetLocation::StreamingAssets);
    void LoadAssetBundleAsyncRelative(const std::string& relativeAbPath, BundleCallback callback,
                                      ProgressCallback progressCallback,
                                      AssetLocation dir = AssetLocation::StreamingAssets);
    template <class T>
    std::shared_ptr<T> GetAssetRelative(const std::string& relativeAbPath, const std::string& assetName,
                                        AssetLocation dir = AssetLocation::StreamingAssets) {
        return GetAsset<T>(CombineRelativePath(relativeAbPath, dir, true), assetName);
    }
    template <class T>
    void GetAssetAsyncRelative(const std::string& relativeAbPath, const std::string& assetName,
                               std::function<void(std::shared_ptr<T>)> callback, ProgressCallback progressCallback,
                               AssetLocation dir = AssetLocation::StreamingAssets) {
        GetAssetAsync<T>(CombineRelativePath(relativeAbPath, dir, false), assetName, std::move(callback),
                         std::move(progressCallback));
    }

private:
    friend class Singleton<ResManager>;
    ResManager();
};

}  // namespace VadevFramework
