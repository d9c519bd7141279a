#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "framework/resources/IAssetBundleLoader.h"

namespace VadevFramework {

// The load of one bundle, shared by every request for it: idle (no bundle),
// loading (asynchronous only, a framework task in flight) or open. Requests
// wait in m_CacheCallback and are called back in the order they came, with
// the bundle or nothing; a request for an open bundle is called back at once,
// after progress 1.
// The task keeps the kind (at once or over frames) of the request that made
// it; only the first asynchronous request's progress is reported. A task
// with no path calls every request back with nothing at once.
//
// Unloading a task that is loading marks it: the bundle that arrives is
// closed (with the unloading's unloadAllLoadedObjects) and the waiting
// requests get nothing. The load's task holds the AssetBundleTask until it
// arrives. Main thread only.
class AssetBundleTask : public std::enable_shared_from_this<AssetBundleTask> {
public:
    using BundleCallback = IAssetBundleLoader::BundleCallback;
    using ProgressCallback = IAssetBundleLoader::ProgressCallback;

    AssetBundleTask(std::string abPath, bool async);

    void Load(BundleCallback callback, ProgressCallback progressCallback);
    // Unloads the bundle if open, or the one on its way when it arrives.
    void Unload(bool all);
    void InvokeCache();

    const std::string& abPath() const { return m_AbPath; }
    bool async() const { return m_Async; }
    bool loading() const { return m_Loading; }
    // Open: a bundle is stored and the engine has not unloaded it.
    bool IsOpen() const;

    static Engine::Routine LoadABAsync(std::string abPath, BundleCallback callback, ProgressCallback progressCallback);

private:
    void OnLoaded(const std::shared_ptr<Engine::AssetBundle>& bundle);

    std::shared_ptr<Engine::AssetBundle> m_Assetbundle;
    std::vector<BundleCallback> m_CacheCallback;
    bool m_Loading = false;
    std::string m_AbPath;
    bool m_Async;
    // Set by an Unload during a load: the unloadAllLoadedObjects to close the arriving bundle with.
    std::optional<bool> m_UnloadOnArrival;
};

}  // namespace VadevFramework
