#pragma once

#include <functional>
#include <string>

namespace VadevFramework {

// Reads the bundle manifest (the asset "AssetBundleManifest" of the bundle at
// abPath) that tells which bundles each bundle needs.
class IDependencyLoader {
public:
    virtual ~IDependencyLoader() = default;
    virtual void LoadManifestAssetBundle(const std::string& abPath) = 0;
    // The callback runs once the read has ended, whether a manifest came or not.
    virtual void LoadManifestAssetBundleAsync(const std::string& abPath, std::function<void()> callback,
                                              std::function<void(float)> progressCallback) = 0;
};

}  // namespace VadevFramework
