#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/resources/IAssetBundleLoader.h"

namespace VadevFramework {

// A bundle loader of the test's own below the layer under test: it notes
// every call ("LoadAssetBundle a", "GetAsset a:Name", "Unload a true", ...),
// answers at once from `bundles` and `assets`, and keeps asynchronous calls
// pending until the test reports their progress or finishes them.
class FakeBundleLoader : public IAssetBundleLoader {
public:
    struct Pending {
        std::string key;  // path, or path:asset
        AssetMatch isT = nullptr;
        BundleCallback bundleCallback;
        AssetCallback assetCallback;
        ProgressCallback progress;
    };

    std::shared_ptr<Engine::AssetBundle> LoadAssetBundle(const std::string& abPath) override {
        calls.push_back("LoadAssetBundle " + abPath);
        return bundles[abPath];
    }
    void LoadAssetBundleAsync(const std::string& abPath, BundleCallback callback, ProgressCallback progress) override {
        calls.push_back("LoadAssetBundleAsync " + abPath);
        pending.push_back({abPath, nullptr, std::move(callback), {}, std::move(progress)});
    }
    std::shared_ptr<Engine::Asset> GetAssetMatching(AssetMatch isT, const std::string& abPath,
                                                    const std::string& assetName) override {
        calls.push_back("GetAsset " + abPath + ":" + assetName);
        auto asset = assets[abPath + ":" + assetName];
        return asset && isT(*asset) ? asset : nullptr;
    }
    void GetAssetAsyncMatching(AssetMatch isT, const std::string& abPath, const std::string& assetName,
                               AssetCallback callback, ProgressCallback progress) override {
        calls.push_back("GetAssetAsync " + abPath + ":" + assetName);
        pending.push_back({abPath + ":" + assetName, isT, {}, std::move(callback), std::move(progress)});
    }
    void Unload(const std::string& abPath, bool all) override {
        calls.push_back("Unload " + abPath + (all ? " true" : " false"));
    }
    void UnloadAll(bool all) override { calls.push_back(std::string("UnloadAll") + (all ? " true" : " false")); }

    void Progress(const std::string& key, float p) {
        for (const Pending& call : pending)
            if (call.key == key && call.progress) call.progress(p);
    }
    // Calls the first pending call of the key back with what `bundles` or `assets` hold.
    void Finish(const std::string& key) {
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->key != key) continue;
            Pending call = std::move(*it);
            pending.erase(it);
            if (call.bundleCallback) call.bundleCallback(bundles[key]);
            if (call.assetCallback) {
                auto asset = assets[key];
                call.assetCallback(asset && call.isT(*asset) ? asset : nullptr);
            }
            return;
        }
        ADD_FAILURE() << "nothing pending for " << key;
    }

    std::vector<std::string> calls;
    std::vector<Pending> pending;
    std::map<std::string, std::shared_ptr<Engine::AssetBundle>> bundles;
    std::map<std::string, std::shared_ptr<Engine::Asset>> assets;
};

}  // namespace VadevFramework
