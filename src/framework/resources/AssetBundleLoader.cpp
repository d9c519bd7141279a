/*
 * Routes bundle and asset requests to one shared task per key, held in m_TaskDic. GetTask finds or
 * makes the task, and its Load calls back with the bundle, from which the asset is then taken,
 * directly or through the LoadAssetAsync routine. Failure reaches the caller as a null bundle or
 * asset. Unloading removes the task from the map, so the next request for that key starts with a
 * new one.
 */
#include "framework/resources/AssetBundleLoader.h"

#include "engine/assets/AssetBundleRequest.h"
#include "framework/tasks/Task.h"
#include "framework/util/UniError.h"

namespace VadevFramework {

std::string AssetBundleLoader::GetAbKey(const std::string& abPath) {
    size_t slash = abPath.find_last_of('/');
    // "ui/common/icons" gives "icons"; a path ending in "/" gives an empty key, whose task is not
    // stored.
    return slash == std::string::npos ? abPath : abPath.substr(slash + 1);
}

std::shared_ptr<AssetBundleTask> AssetBundleLoader::GetTask(const std::string& abPath, bool async) {
    std::string key = GetAbKey(abPath);
    if (!key.empty())
        if (auto found = m_TaskDic.find(key); found != m_TaskDic.end()) {
            if (found->second->abPath() != abPath)
                UniError::Log("AssetBundleLoader", "GetTask",
                              abPath + " has the key of " + found->second->abPath() + ", whose bundle is used");
            // The stored task keeps the mode it was made with, so the async argument matters only
            // for a new one.
            return found->second;
        }
    auto task = std::make_shared<AssetBundleTask>(abPath, async);
    if (!key.empty()) m_TaskDic[key] = task;
    return task;
}

std::shared_ptr<Engine::AssetBundle> AssetBundleLoader::LoadAssetBundle(const std::string& abPath) {
    // Shared: the callback may run later, when an asynchronous load of the bundle arrives.
    auto loaded = std::make_shared<std::shared_ptr<Engine::AssetBundle>>();
    GetTask(abPath, false)
        ->Load([loaded](const std::shared_ptr<Engine::AssetBundle>& bundle) { *loaded = bundle; }, {});
    // Null if the load failed, and also while a task first made by an asynchronous request is
    // still loading this bundle.
    return *loaded;
}

void AssetBundleLoader::LoadAssetBundleAsync(const std::string& abPath, BundleCallback callback,
                                             ProgressCallback progressCallback) {
    GetTask(abPath, true)->Load(std::move(callback), std::move(progressCallback));
}

std::shared_ptr<Engine::Asset> AssetBundleLoader::GetAssetMatching(AssetMatch isT, const std::string& abPath,
                                                                   const std::string& assetName) {
    auto loaded = std::make_shared<std::shared_ptr<Engine::Asset>>();
    GetTask(abPath, false)
        ->Load(
            [loaded, isT, assetName](const std::shared_ptr<Engine::AssetBundle>& bundle) {
                if (!bundle) return;
                std::shared_ptr<Engine::Asset> asset = bundle->LoadAsset(assetName);
                // An asset of the wrong type is treated like a missing one: the result stays null.
                if (asset && isT(*asset)) *loaded = std::move(asset);
            },
            {});
    return *loaded;
}

void AssetBundleLoader::GetAssetAsyncMatching(AssetMatch isT, const std::string& abPath, const std::string& assetName,
                                              AssetCallback callback, ProgressCallback progressCallback) {
    GetTask(abPath, true)
        ->Load(
            [isT, assetName, callback, progressCallback](const std::shared_ptr<Engine::AssetBundle>& bundle) {
                // Progress is split in two halves: the bundle fills 0 to 0.5 and the asset 0.5 to
                // 1, so an asset progress of 0.4 is reported as 0.7. A null bundle goes this way
                // too, and the routine answers it with a null asset.
                Task::CreateTask(LoadAssetAsync(bundle, assetName, isT, callback, [progressCallback](float p) {
                    if (progressCallback) progressCallback(p * 0.5f + 0.5f);
                }));
            },
            [progressCallback](float p) {
                if (progressCallback) progressCallback(p * 0.5f);
            });
}

// The parameters are taken by value because the routine is suspended between frames, when
// references to the caller's variables could dangle. progressCallback is called unchecked, so it
// must not be empty; GetAssetAsyncMatching passes a wrapper that does the check.
Engine::Routine AssetBundleLoader::LoadAssetAsync(std::shared_ptr<Engine::AssetBundle> bundle, std::string assetName,
                                                  AssetMatch isT, AssetCallback callback,
                                                  ProgressCallback progressCallback) {
    if (!bundle) {
        if (callback) callback(nullptr);
        co_return;
    }
    auto request = bundle->LoadAssetAsync(assetName);
    float last = 0;
    while (!request->isDone()) {
        if (request->progress() != last) {
            last = request->progress();
            progressCallback(last);
        }
        co_yield nullptr;
    }
    // Completion is reported once, before the asset callback, even if the request finished without
    // the loop having seen 1.
    if (last != 1) progressCallback(1);
    const std::shared_ptr<Engine::Asset>& asset = request->asset();
    if (callback) callback(asset && isT(*asset) ? asset : nullptr);
}

void AssetBundleLoader::Unload(const std::string& abPath, bool unloadAllLoadedObjects) {
    auto found = m_TaskDic.find(GetAbKey(abPath));
    if (found == m_TaskDic.end()) return;
    // This reference keeps the task alive after its map entry is erased.
    std::shared_ptr<AssetBundleTask> task = found->second;
    m_TaskDic.erase(found);
    task->Unload(unloadAllLoadedObjects);
}

void AssetBundleLoader::UnloadAll(bool unloadAllLoadedObjects) {
    std::map<std::string, std::shared_ptr<AssetBundleTask>> tasks;
    // Emptying the map first means the loop walks a private copy, which a request made during the
    // unloading cannot change.
    tasks.swap(m_TaskDic);
    for (auto& entry : tasks) entry.second->Unload(unloadAllLoadedObjects);
}

}  // namespace VadevFramework
