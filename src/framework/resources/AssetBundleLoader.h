#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "framework/resources/AssetBundleTask.h"
#include "framework/resources/IAssetBundleLoader.h"

namespace VadevFramework {

// The bottom of the resource chain: one AssetBundleTask per bundle key (the
// file name of the path), so concurrent requests for a bundle share one load
// and one open bundle; two paths with the same file name share the task of
// the first, and a request by the second path is logged as an error. Assets are loaded from the bundle the task gives, at once or by
// a framework task over frames. A request for an empty path gets nothing
// and leaves no task behind. Main thread only.
class AssetBundleLoader : public IAssetBundleLoader {
public:
    std::shared_ptr<Engine::AssetBundle> LoadAssetBundle(const std::string& abPath) override;
    void LoadAssetBundleAsync(const std::string& abPath, BundleCallback callback,
                              ProgressCallback progressCallback) override;
    std::shared_ptr<Engine::Asset> GetAssetMatching(AssetMatch isT, const std::string& abPath,
                                                    const std::string& assetName) override;
    void GetAssetAsyncMatching(AssetMatch isT, const std::string& abPath, const std::string& assetName,
                               AssetCallback callback, ProgressCallback progressCallback) override;
    // Drops the key's task; its open bundle is unloaded, one still loading is closed when it arrives.
    void Unload(const std::string& abPath, bool unloadAllLoadedObjects) override;
    void UnloadAll(bool unloadAllLoadedObjects) override;

    // The text after the last "/" of the path.
    static std::string GetAbKey(const std::string& abPath);
    // The key's task whatever its path and kind, else a new one (stored unless the key is empty).
    std::shared_ptr<AssetBundleTask> GetTask(const std::string& abPath, bool async);

private:
    static Engine::Routine LoadAssetAsync(std::shared_ptr<Engine::AssetBundle> bundle, std::string assetName,
                                          AssetMatch isT, AssetCallback callback, ProgressCallback progressCallback);

    std::map<std::string, std::shared_ptr<AssetBundleTask>> m_TaskDic;
};

}  // namespace VadevFramework
