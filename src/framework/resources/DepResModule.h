#pragma once

#include <memory>
#include <string>

#include "framework/resources/ForwardingBundleLoader.h"
#include "framework/resources/IDependencyLoader.h"

namespace VadevFramework {

// The resource chain as the program uses it: the asset cache (ResModule)
// over dependency resolution (DepAssetBundleLoader) over the bundle tasks.
// Reading the manifest closes the manifest bundle afterwards and keeps the
// manifest. Every load is handed to the cache. Main thread only.
class DepResModule : public ForwardingBundleLoader, public IDependencyLoader {
public:
    DepResModule();
    // Reads the manifest at once from the manifest bundle at that path.
    explicit DepResModule(const std::string& manifestAssetBundlePath);

    void LoadManifestAssetBundle(const std::string& abPath) override;
    // The callback runs once the read has ended, a manifest found or not.
    void LoadManifestAssetBundleAsync(const std::string& abPath, std::function<void()> callback,
                                      std::function<void(float)> progressCallback) override;

private:
    void SetupLoader();

    std::shared_ptr<IDependencyLoader> m_DepLoader;
};

}  // namespace VadevFramework
