#include "framework/resources/DepResModule.h"

#include "framework/resources/DepAssetBundleLoader.h"
#include "framework/resources/ResModule.h"

namespace VadevFramework {

DepResModule::DepResModule() { SetupLoader(); }

DepResModule::DepResModule(const std::string& manifestAssetBundlePath) {
    SetupLoader();
    LoadManifestAssetBundle(manifestAssetBundlePath);
}

void DepResModule::SetupLoader() {
    auto dependencies = std::make_shared<DepAssetBundleLoader>();
    m_DepLoader = dependencies;
    m_Loader = std::make_shared<ResModule>(dependencies);
}

void DepResModule::LoadManifestAssetBundle(const std::string& abPath) {
    m_DepLoader->LoadManifestAssetBundle(abPath);
    m_Loader->Unload(abPath, false);
}

void DepResModule::LoadManifestAssetBundleAsync(const std::string& abPath, std::function<void()> callback,
                                                std::function<void(float)> progressCallback) {
    std::weak_ptr<IAssetBundleLoader> loader = m_Loader;
    m_DepLoader->LoadManifestAssetBundleAsync(
        abPath,
        [loader, abPath, callback = std::move(callback)] {
            auto alive = loader.lock();
            if (!alive) return;
            alive->Unload(abPath, false);
            if (callback) callback();
        },
        std::move(progressCallback));
}

}  // namespace VadevFramework
