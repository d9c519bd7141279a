#include "framework/ResManager.h"

#include "framework/BundleRoot.h"
#include "framework/DepResModule.h"

namespace VadevFramework {

ResManager::ResManager()
    : m_Loader(std::make_shared<DepResModule>(CombineRelativePath(kManifestPath, AssetLocation::StreamingAssets, true))) {}

std::string ResManager::CombineRelativePath(const std::string& relativeAbPath, AssetLocation dir, bool sync) {
    AssetLocation root = dir == AssetLocation::PersistentDataPath ? dir : AssetLocation::StreamingAssets;
    return BundleRoot(root, sync) + "/" + relativeAbPath;
}

std::shared_ptr<Engine::AssetBundle> ResManager::LoadAssetBundle(const std::string& abPath) {
    return m_Loader->LoadAssetBundle(abPath);
}

void ResManager::LoadAssetBundleAsync(const std::string& abPath, BundleCallback callback,
                                      ProgressCallback progressCallback) {
    m_Loader->LoadAssetBundleAsync(abPath, std::move(callback), std::move(progressCallback));
}

std::shared_ptr<Engine::Asset> ResManager::GetAssetMatching(AssetMatch isT, const std::string& abPath,
                                                            const std::string& assetName) {
    return m_Loader->GetAssetMatching(isT, abPath, assetName);
}

void ResManager::GetAssetAsyncMatching(AssetMatch isT, const std::string& abPath, const std::string& assetName,
                                       AssetCallback callback, ProgressCallback progressCallback) {
    m_Loader->GetAssetAsyncMatching(isT, abPath, assetName, std::move(callback), std::move(progressCallback));
}

void ResManager::Unload(const std::string& abPath, bool unloadAllLoadedObjects) {
    m_Loader->Unload(abPath, unloadAllLoadedObjects);
}

void ResManager::UnloadAll(bool unloadAllLoadedObjects) {
    m_Loader->UnloadAll(unloadAllLoadedObjects);
}

std::shared_ptr<Engine::AssetBundle> ResManager::LoadAssetBundleRelative(const std::string& relativeAbPath,
                                                                         AssetLocation dir) {
    return LoadAssetBundle(CombineRelativePath(relativeAbPath, dir, true));
}

void ResManager::LoadAssetBundleAsyncRelative(const std::string& relativeAbPath, BundleCallback callback,
                                              ProgressCallback progressCallback, AssetLocation dir) {
    LoadAssetBundleAsync(CombineRelativePath(relativeAbPath, dir, false), std::move(callback),
                         std::move(progressCallback));
}

}  // namespace VadevFramework
