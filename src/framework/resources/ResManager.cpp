/*
 * Joins paths relative to a bundle root and passes them to the loading calls inherited from
 * ForwardingBundleLoader, with the chain built in the constructor behind them. The blocking load
 * asks for the sync root and the callback load for the other one, so the flag must match the kind
 * of load.
 */
#include "framework/resources/ResManager.h"

#include "framework/resources/BundleRoot.h"
#include "framework/resources/DepResModule.h"

namespace VadevFramework {

ResManager::ResManager() {
    m_Loader = std::make_shared<DepResModule>(CombineRelativePath(kManifestPath, AssetLocation::StreamingAssets, true));
}

std::string ResManager::CombineRelativePath(const std::string& relativeAbPath, AssetLocation dir, bool sync) {
    // Any location other than PersistentDataPath falls back to StreamingAssets, so BundleRoot is
    // given one of these two.
    AssetLocation root = dir == AssetLocation::PersistentDataPath ? dir : AssetLocation::StreamingAssets;
    return BundleRoot(root, sync) + "/" + relativeAbPath;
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
