/*
 * Opens one bundle file and answers the requests queued for it. Load queues the callback, then
 * answers at once if the bundle is open, opens the file on the spot, or starts a routine that ends
 * in OnLoaded. InvokeCache empties the queue in each case. The task must be held by a shared_ptr,
 * since an asynchronous load calls shared_from_this.
 */
#include "framework/resources/AssetBundleTask.h"

#include "engine/assets/AssetBundleCreateRequest.h"
#include "framework/tasks/Task.h"

namespace VadevFramework {

AssetBundleTask::AssetBundleTask(std::string abPath, bool async) : m_AbPath(std::move(abPath)), m_Async(async) {}

bool AssetBundleTask::IsOpen() const { return m_Assetbundle && m_Assetbundle->isLoaded(); }

void AssetBundleTask::Load(BundleCallback callback, ProgressCallback progressCallback) {
    m_CacheCallback.push_back(std::move(callback));
    // An empty path is answered with a null bundle and no progress report.
    if (IsOpen() || m_AbPath.empty()) {
        if (IsOpen() && progressCallback) progressCallback(1);
        InvokeCache();
        return;
    }
    m_Assetbundle = nullptr;  // one the engine unloaded is opened again
    if (m_Async) {
        // A request that joins a running load only queues its callback; progress goes to the
        // request that started the load.
        if (m_Loading) return;
        m_Loading = true;
        // A mark left by an earlier unload would close the newly loaded bundle on arrival.
        m_UnloadOnArrival.reset();
        // The load's task holds this one until the bundle arrives, and not the
        // other way round: a load whose host is torn down first frees both.
        auto self = shared_from_this();
        Task::CreateTask(
            LoadABAsync(
                m_AbPath, [self](const std::shared_ptr<Engine::AssetBundle>& bundle) { self->OnLoaded(bundle); },
                std::move(progressCallback)),
            false)
            ->Start();
        return;
    }
    m_Assetbundle = Engine::AssetBundle::LoadFromFile(m_AbPath);
    if (progressCallback) progressCallback(1);
    InvokeCache();
}

void AssetBundleTask::OnLoaded(const std::shared_ptr<Engine::AssetBundle>& bundle) {
    // Cleared before the callbacks run, so one that calls Load after a failure can start a new
    // load.
    m_Loading = false;
    if (m_UnloadOnArrival) {
        if (bundle) bundle->Unload(*m_UnloadOnArrival);
    } else {
        m_Assetbundle = bundle;
    }
    InvokeCache();
}

void AssetBundleTask::Unload(bool all) {
    if (IsOpen()) m_Assetbundle->Unload(all);
    m_Assetbundle = nullptr;
    // There is no bundle to close yet, so the flag is kept for OnLoaded, which closes the bundle
    // on arrival; the waiting callbacks then get null.
    if (m_Loading) m_UnloadOnArrival = all;
}

void AssetBundleTask::InvokeCache() {
    // Requests made by these callbacks wait for their own turn.
    std::vector<BundleCallback> pending;
    // A callback may call Load, which appends to m_CacheCallback; looping over that vector
    // directly could invalidate the iteration.
    pending.swap(m_CacheCallback);
    // The local copy gives the whole round the same pointer even if a callback calls Unload, which
    // clears the member.
    std::shared_ptr<Engine::AssetBundle> bundle = m_Assetbundle;
    for (const BundleCallback& callback : pending)
        if (callback) callback(bundle);
}

Engine::Routine AssetBundleTask::LoadABAsync(std::string abPath, BundleCallback callback,
                                             ProgressCallback progressCallback) {
    auto request = Engine::AssetBundle::LoadFromFileAsync(abPath);
    float last = 0;
    while (!request->isDone()) {
        if (request->progress() != last) {
            last = request->progress();
            if (progressCallback) progressCallback(last);
        }
        co_yield nullptr;
    }
    if (last != 1 && progressCallback) progressCallback(1);
    // Runs on failure too, with whatever the request holds, so m_Loading is cleared and the queue
    // answered.
    callback(request->assetBundle());
}

}  // namespace VadevFramework
