/*
 * Puts a two-level map, bundle path then asset name, in front of another loader. Both asset
 * getters look in the map first, ask m_AbLoader on a miss and store its answer before handing it
 * on. Unloading goes to the loader first and then, if the objects go too, drops the map's entries.
 */
#include "framework/resources/ResModule.h"

#include "engine/core/Resources.h"
#include "framework/resources/AssetBundleLoader.h"

namespace VadevFramework {

ResModule::ResModule() : ResModule(std::make_shared<AssetBundleLoader>()) {}

ResModule::ResModule(std::shared_ptr<IAssetBundleLoader> abLoader) : m_AbLoader(std::move(abLoader)) {}

std::shared_ptr<Engine::AssetBundle> ResModule::LoadAssetBundle(const std::string& abPath) {
    return m_AbLoader ? m_AbLoader->LoadAssetBundle(abPath) : nullptr;
}

void ResModule::LoadAssetBundleAsync(const std::string& abPath, BundleCallback callback,
                                     ProgressCallback progressCallback) {
    if (m_AbLoader) m_AbLoader->LoadAssetBundleAsync(abPath, std::move(callback), std::move(progressCallback));
}

std::shared_ptr<Engine::Asset> ResModule::GetAssetMatching(AssetMatch isT, const std::string& abPath,
                                                           const std::string& assetName) {
    if (auto cached = GetAssetFromCacheMatching(isT, abPath, assetName)) return cached;
    std::shared_ptr<Engine::Asset> loaded = m_AbLoader ? m_AbLoader->GetAssetMatching(isT, abPath, assetName) : nullptr;
    // Stored even when null or when the slot held an asset of another type, which is then
    // replaced. A stored null still counts as a miss, so the next call asks the loader again.
    SetAssetToCache(abPath, assetName, loaded);
    return loaded;
}

void ResModule::GetAssetAsyncMatching(AssetMatch isT, const std::string& abPath, const std::string& assetName,
                                      AssetCallback callback, ProgressCallback progressCallback) {
    if (auto cached = GetAssetFromCacheMatching(isT, abPath, assetName)) {
        if (progressCallback) progressCallback(1);
        if (callback) callback(cached);
        return;
    }
    if (!m_AbLoader) return;
    // The callback below captures a raw this, so it must test this watcher before it touches the
    // cache. Two requests made before the first one finishes both reach the loader, and the later
    // answer keeps the slot.
    const Engine::LifetimeToken::Watcher alive = m_Life.Watch();
    m_AbLoader->GetAssetAsyncMatching(
        isT, abPath, assetName,
        [this, alive, abPath, assetName, callback = std::move(callback)](const std::shared_ptr<Engine::Asset>& asset) {
            if (alive.expired()) return;
            SetAssetToCache(abPath, assetName, asset);
            if (callback) callback(asset);
        },
        std::move(progressCallback));
}

std::shared_ptr<Engine::Asset> ResModule::GetAssetFromCacheMatching(AssetMatch isT, const std::string& abPath,
                                                                    const std::string& assetName) const {
    auto bundle = m_CacheResDic.find(abPath);
    if (bundle == m_CacheResDic.end()) return nullptr;
    auto asset = bundle->second.find(assetName);
    // The null test must come before isT, which is given the asset by reference.
    if (asset == bundle->second.end() || !asset->second || !isT(*asset->second)) return nullptr;
    return asset->second;
}

void ResModule::SetAssetToCache(const std::string& abPath, const std::string& assetName,
                                std::shared_ptr<Engine::Asset> asset) {
    m_CacheResDic[abPath][assetName] = std::move(asset);
}

void ResModule::Unload(const std::string& abPath, bool unloadAllLoadedObjects) {
    if (m_AbLoader) m_AbLoader->Unload(abPath, unloadAllLoadedObjects);
    // Without unloadAllLoadedObjects the entries stay, so later requests for these assets are
    // still answered from the map.
    if (unloadAllLoadedObjects) m_CacheResDic.erase(abPath);
}

void ResModule::UnloadAll(bool unloadAllLoadedObjects) {
    if (m_AbLoader) m_AbLoader->UnloadAll(unloadAllLoadedObjects);
    if (!unloadAllLoadedObjects) return;
    // Cleared before the engine is asked, so that the cache's own references no longer keep the
    // assets in use.
    m_CacheResDic.clear();
    Engine::Resources::UnloadUnusedAssets();
}

}  // namespace VadevFramework
