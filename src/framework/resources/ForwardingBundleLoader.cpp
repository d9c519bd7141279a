#include "framework/resources/ForwardingBundleLoader.h"

namespace VadevFramework {

std::shared_ptr<Engine::AssetBundle> ForwardingBundleLoader::LoadAssetBundle(const std::string& abPath) {
    return m_Loader->LoadAssetBundle(abPath);
}

void ForwardingBundleLoader::LoadAssetBundleAsync(const std::string& abPath, BundleCallback callback,
                                                  ProgressCallback progressCallback) {
    m_Loader->LoadAssetBundleAsync(abPath, std::move(callback), std::move(progressCallback));
}

std::shared_ptr<Engine::Asset> ForwardingBundleLoader::GetAssetMatching(AssetMatch isT, const std::string& abPath,
                                                                        const std::string& assetName) {
    return m_Loader->GetAssetMatching(isT, abPath, assetName);
}

void ForwardingBundleLoader::GetAssetAsyncMatching(AssetMatch isT, const std::string& abPath,
                                                   const std::string& assetName, AssetCallback callback,
                                                   ProgressCallback progressCallback) {
    m_Loader->GetAssetAsyncMatching(isT, abPath, assetName, std::move(callback), std::move(progressCallback));
}

void ForwardingBundleLoader::Unload(const std::string& abPath, bool unloadAllLoadedObjects) {
    m_Loader->Unload(abPath, unloadAllLoadedObjects);
}

void ForwardingBundleLoader::UnloadAll(bool unloadAllLoadedObjects) { m_Loader->UnloadAll(unloadAllLoadedObjects); }

}  // namespace VadevFramework
