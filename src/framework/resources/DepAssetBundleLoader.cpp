#include "framework/resources/DepAssetBundleLoader.h"

#include <numeric>

#include "framework/resources/AssetBundleLoader.h"

namespace VadevFramework {
namespace {

constexpr const char* kManifestAsset = "AssetBundleManifest";

// The path of the bundle `bundle` in the folder of `abPath`.
std::string Beside(const std::string& abPath, const std::string& bundle) {
    size_t slash = abPath.find_last_of('/');
    return slash == std::string::npos ? bundle : abPath.substr(0, slash + 1) + bundle;
}

}  // namespace

DepAssetBundleLoader::DepAssetBundleLoader() : DepAssetBundleLoader(std::make_shared<AssetBundleLoader>()) {}

DepAssetBundleLoader::DepAssetBundleLoader(std::shared_ptr<IAssetBundleLoader> loader) : m_Loader(std::move(loader)) {}

void DepAssetBundleLoader::LoadManifestAssetBundle(const std::string& abPath) {
    m_CoreManifest = m_Loader->GetAsset<Engine::AssetBundleManifest>(abPath, kManifestAsset);
    m_ManifestLoaded = m_CoreManifest != nullptr;
}

void DepAssetBundleLoader::LoadManifestAssetBundleAsync(const std::string& abPath, std::function<void()> callback,
                                                        std::function<void(float)> progressCallback) {
    const Engine::LifetimeToken::Watcher alive = m_Life.Watch();
    m_Loader->GetAssetAsync<Engine::AssetBundleManifest>(
        abPath, kManifestAsset,
        [this, alive, callback = std::move(callback)](std::shared_ptr<Engine::AssetBundleManifest> manifest) {
            if (alive.expired()) return;
            if (manifest) {
                m_CoreManifest = std::move(manifest);
                m_ManifestLoaded = true;
            }
            if (callback) callback();
        },
        std::move(progressCallback));
}

std::vector<std::string> DepAssetBundleLoader::DependenciesOf(const std::string& abPath, Visited& visited) const {
    std::vector<std::string> dependencies;
    if (!m_ManifestLoaded) return dependencies;
    for (const std::string& bundle : m_CoreManifest->GetAllDependencies(AssetBundleLoader::GetAbKey(abPath)))
        if (visited.insert(bundle).second) dependencies.push_back(Beside(abPath, bundle));
    return dependencies;
}

void DepAssetBundleLoader::LoadDepAssetBundle(const std::string& abPath, Visited& visited) {
    for (const std::string& path : DependenciesOf(abPath, visited)) m_Loader->LoadAssetBundle(path);
}

void DepAssetBundleLoader::LoadDepAssetBundleAsync(const std::string& abPath, std::function<void()> done,
                                                   ProgressCallback progress, Visited& visited) {
    std::vector<std::string> dependencies = DependenciesOf(abPath, visited);
    if (dependencies.empty()) {
        done();
        progress(1);
        return;
    }
    struct Progress {
        size_t completed = 0;
        std::vector<float> loads;  // of each dependency's own load
    };
    const size_t count = dependencies.size();
    auto state = std::make_shared<Progress>(Progress{0, std::vector<float>(count)});
    for (size_t i = 0; i < count; ++i) {
        m_Loader->LoadAssetBundleAsync(
            dependencies[i],
            [state, count, done](const std::shared_ptr<Engine::AssetBundle>&) {
                if (++state->completed == count) done();
            },
            [state, i, progress](float p) {
                state->loads[i] = p;
                progress(Average(state->loads) * 0.5f + 0.5f);
            });
        // A dependency's own dependencies are among those listed, so none is
        // left for it: its share of the first half is done at once.
        progress(static_cast<float>(i + 1) / static_cast<float>(count) * 0.5f);
    }
}

void DepAssetBundleLoader::AfterDependencies(const std::string& abPath, ProgressCallback progressCallback,
                                             std::function<void(ProgressCallback)> load) {
    auto report = [progressCallback](float p) {
        if (progressCallback) progressCallback(p);
    };
    const Engine::LifetimeToken::Watcher alive = m_Life.Watch();
    Visited visited{AssetBundleLoader::GetAbKey(abPath)};
    LoadDepAssetBundleAsync(
        abPath,
        [alive, report, load = std::move(load)] {
            if (alive.expired()) return;
            load([report](float p) { report(p * 0.5f + 0.5f); });
        },
        [report](float p) { report(p * 0.5f); }, visited);
}

std::shared_ptr<Engine::AssetBundle> DepAssetBundleLoader::LoadAssetBundle(const std::string& abPath) {
    Visited visited{AssetBundleLoader::GetAbKey(abPath)};
    LoadDepAssetBundle(abPath, visited);
    return m_Loader->LoadAssetBundle(abPath);
}

void DepAssetBundleLoader::LoadAssetBundleAsync(const std::string& abPath, BundleCallback callback,
                                                ProgressCallback progressCallback) {
    AfterDependencies(abPath, std::move(progressCallback),
                      [this, abPath, callback = std::move(callback)](ProgressCallback progress) {
                          m_Loader->LoadAssetBundleAsync(abPath, callback, std::move(progress));
                      });
}

std::shared_ptr<Engine::Asset> DepAssetBundleLoader::GetAssetMatching(AssetMatch isT, const std::string& abPath,
                                                                      const std::string& assetName) {
    Visited visited{AssetBundleLoader::GetAbKey(abPath)};
    LoadDepAssetBundle(abPath, visited);
    return m_Loader->GetAssetMatching(isT, abPath, assetName);
}

void DepAssetBundleLoader::GetAssetAsyncMatching(AssetMatch isT, const std::string& abPath,
                                                 const std::string& assetName, AssetCallback callback,
                                                 ProgressCallback progressCallback) {
    AfterDependencies(abPath, std::move(progressCallback),
                      [this, isT, abPath, assetName, callback = std::move(callback)](ProgressCallback progress) {
                          m_Loader->GetAssetAsyncMatching(isT, abPath, assetName, callback, std::move(progress));
                      });
}

void DepAssetBundleLoader::Unload(const std::string& abPath, bool unloadAllLoadedObjects) {
    m_Loader->Unload(abPath, unloadAllLoadedObjects);
}

void DepAssetBundleLoader::UnloadAll(bool unloadAllLoadedObjects) { m_Loader->UnloadAll(unloadAllLoadedObjects); }

float DepAssetBundleLoader::Average(const std::vector<float>& values) {
    if (values.empty()) return 0;
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

}  // namespace VadevFramework
