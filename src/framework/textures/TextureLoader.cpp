/*
 * Resolves texture requests through memory, disk and finally a source, with CachedLoad as the
 * common path. The direct, queued and per-task entry points differ only in when they enter that
 * path and how the answer travels back; LoadAsync alone goes straight to the HTTP source. Queued
 * work is drained by coroutines that run one item per frame and compare their generation with the
 * shared State on every resume. Shutdown raises that generation, so leftover coroutines end by
 * themselves while a later request builds new loaders and pools.
 */
#include "framework/textures/TextureLoader.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "framework/util/MD5.h"
#include "platform/http/HttpClient.h"

namespace VadevFramework {
namespace {

constexpr int kEmptyFramesBeforeEnd = 10;

}  // namespace

// Everything the loader keeps, made on first use.
struct TextureLoader::State {
    // A load waiting its turn; the shared pointer keeps its source alive until then.
    struct AsyncItem {
        std::string key;
        TextureCallback callback;
        CacheLevel cacheLevel;
        std::shared_ptr<ICustomTextureLoader> customLoader;
    };
    // An answer waiting for delivery. A null texture is a valid item and reports a failed load.
    struct CallbackItem {
        TextureCallback callback;
        std::shared_ptr<Engine::Texture2D> texture2D;
    };

    // These four are made together by Create and released together by Shutdown.
    std::shared_ptr<LocalDiskTextureLoader> m_LocalDiskLoader;
    std::shared_ptr<HttpTextureLoader> m_HttpLoader;
    std::shared_ptr<MemoryTexturePool> m_MemPool;
    std::shared_ptr<LocalDiskTexturePool> m_DiskPool;
    std::deque<AsyncItem> m_AsyncTaskItems;
    std::deque<CallbackItem> m_CallbackItems;
    // Non-null while a drain task is in charge of the matching queue; a request starts a task only
    // when its field is null.
    std::shared_ptr<Task> m_AsyncTask;
    std::shared_ptr<Task> m_CallbackAsyncTask;
    std::vector<std::shared_ptr<Task>> taskList;
    // Holds one entry per LoadByQueue request, so a source shared by two requests appears twice.
    std::vector<std::shared_ptr<ICustomTextureLoader>> LoaderList;
    // Counts shutdowns; tasks of an older generation end without a further step.
    unsigned s_Generation = 0;
    // Counts StopAllTask calls; a LoadByQueue callback of an older count is dropped.
    unsigned s_StopCount = 0;
};

TextureLoader::State& TextureLoader::TheState() {
    // The HTTP client is made first, so that it outlives the loaders, which
    // cancel their downloads through it when they go at process exit.
    static const bool clientFirst = (Platform::HttpClient::Instance(), true);
    static State state;
    (void)clientFirst;
    return state;
}

std::size_t TextureLoader::TaskCount() { return TheState().taskList.size(); }

std::size_t TextureLoader::LoaderCount() { return TheState().LoaderList.size(); }

void TextureLoader::Create() {
    State& state = TheState();
    // m_MemPool stands for all four objects, so Shutdown has to reset it for the next call to
    // build them again.
    if (state.m_MemPool) return;
    state.m_LocalDiskLoader = std::make_shared<LocalDiskTextureLoader>();
    state.m_HttpLoader = std::make_shared<HttpTextureLoader>();
    state.m_MemPool = std::make_shared<MemoryTexturePool>(kMemoryBudget);
    state.m_DiskPool = std::make_shared<LocalDiskTexturePool>();
}

std::string TextureLoader::ConvertKey(std::string_view url) {
    // "a.png" under version "1.2" hashes "a.png_1.2". Since the disk cache uses this key too, a
    // new app version does not match files cached by the previous one.
    return MD5::Get(std::string(url) + "_" + Engine::Application::version());
}

void TextureLoader::Load(const std::string& url, TextureCallback callback, CacheLevel cacheLevel) {
    // Must come first, as the next line reads m_HttpLoader, which is null until Create has run.
    Create();
    Load(url, TheState().m_HttpLoader, std::move(callback), cacheLevel);
}

void TextureLoader::Load(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                         TextureCallback callback, CacheLevel cacheLevel) {
    // CachedLoad calls its deliver function unconditionally, so the wrapper is what allows an
    // empty callback.
    CachedLoad(
        key, customLoader,
        [callback = std::move(callback)](std::shared_ptr<Engine::Texture2D> texture) {
            if (callback) callback(std::move(texture));
        },
        cacheLevel);
}

void TextureLoader::CachedLoad(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                               Deliver deliver, CacheLevel cacheLevel) {
    State& state = TheState();
    if (!customLoader || key.empty()) {
        deliver(nullptr);
        return;
    }
    Create();
    std::string k = ConvertKey(key);
    std::shared_ptr<Engine::Texture2D> texture;
    if (state.m_MemPool->Get(k, texture)) {
        deliver(texture);
        return;
    }
    if (state.m_DiskPool->Get(k, texture)) {
        deliver(texture);
        // Copies a disk hit into memory so that later requests can be answered there; the level is
        // the one given by this request, not by the one that first stored it.
        state.m_MemPool->Cache(k, texture, cacheLevel);
        return;
    }
    // Takes the original key, not the hash, since only the original can name a file.
    const LocalDiskTextureLoader::Access access = LocalDiskTextureLoader::Check(key);
    if (access == LocalDiskTextureLoader::Access::kRefused) {
        deliver(nullptr);  // a device path is never a URL; Check has said why
        return;
    }
    // A readable local file overrides the caller's source, even a custom one.
    ICustomTextureLoader& source =
        access == LocalDiskTextureLoader::Access::kReadable ? *state.m_LocalDiskLoader : *customLoader;
    // The caches of this generation; after a shutdown the texture is only delivered.
    source.Load(key,
                [k = std::move(k), cacheLevel, deliver = std::move(deliver),
                 memory = std::weak_ptr<MemoryTexturePool>(state.m_MemPool),
                 disk = std::weak_ptr<LocalDiskTexturePool>(state.m_DiskPool)](std::shared_ptr<Engine::Texture2D> t) {
                    deliver(t);
                    if (!t) return;
                    // The lock fails once Shutdown has released the pool, even if a newer pool
                    // exists by then, so a late answer never fills the caches of another
                    // generation.
                    if (auto pool = memory.lock()) pool->Cache(k, t, cacheLevel);
                    if (auto pool = disk.lock()) pool->Cache(k, t, cacheLevel);
                });
}

void TextureLoader::LoadAsync(const std::string& key, TextureCallback callback) {
    if (key.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    Create();
    // The key goes to the source as given: it is neither hashed nor checked for being a local
    // path.
    TheState().m_HttpLoader->Load(key, std::move(callback));
}

void TextureLoader::LoadCallbackAsync(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                                      TextureCallback callback, CacheLevel cacheLevel) {
    // Tested here as well as in CachedLoad so that an invalid request is answered at once instead
    // of through the queue.
    if (!customLoader || key.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    CachedLoad(
        key, customLoader,
        [callback = std::move(callback)](std::shared_ptr<Engine::Texture2D> texture) {
            // Even a memory hit passes through here. The item is queued before the task is
            // started, so the task's first pass can already find it.
            TheState().m_CallbackItems.push_back({callback, std::move(texture)});
            StartCallbackTask();
        },
        cacheLevel);
}

void TextureLoader::StartCallbackTask() {
    State& state = TheState();
    if (!state.m_CallbackAsyncTask) state.m_CallbackAsyncTask = Task::CreateTask(CallbackTask(state.s_Generation));
}

void TextureLoader::LoadByTask(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                               TextureCallback callback, CacheLevel cacheLevel) {
    State& state = TheState();
    // Here the task is created before the item is queued, the reverse of LoadCallbackAsync: a
    // first pass made during creation finds the queue empty, and the load waits for a later frame.
    if (!state.m_AsyncTask) state.m_AsyncTask = Task::CreateTask(AsyncTask(state.s_Generation));
    state.m_AsyncTaskItems.push_back({key, std::move(callback), cacheLevel, customLoader});
}

// One item per frame while the queue has any; after ten empty frames the
// task ends and clears its field, so the next request starts a new one.
template <class Item, class Handle>
Engine::Routine TextureLoader::DrainQueue(std::deque<Item>& queue, std::shared_ptr<Task>& field, Handle handle,
                                          unsigned generation) {
    int emptyFrames = 0;
    // Tested again after every yield. An outdated task leaves without touching the field, which
    // may already hold the task of a newer generation.
    while (generation == TheState().s_Generation) {
        if (!queue.empty()) {
            // The item leaves the queue before it is handled, because the handler may add to the
            // queue or, through Shutdown, empty it.
            Item item = std::move(queue.front());
            queue.pop_front();
            emptyFrames = 0;
            handle(item);
        } else if (++emptyFrames >= kEmptyFramesBeforeEnd) {
            field.reset();
            co_return;
        }
        co_yield nullptr;
    }
}

Engine::Routine TextureLoader::AsyncTask(unsigned generation) {
    State& state = TheState();
    // The queue and field are passed by reference into a suspended coroutine, which works because
    // they live in the static State.
    return DrainQueue(
        state.m_AsyncTaskItems, state.m_AsyncTask,
        [](State::AsyncItem& item) { Load(item.key, item.customLoader, std::move(item.callback), item.cacheLevel); },
        generation);
}

Engine::Routine TextureLoader::CallbackTask(unsigned generation) {
    State& state = TheState();
    return DrainQueue(
        state.m_CallbackItems, state.m_CallbackAsyncTask,
        [](State::CallbackItem& item) {
            if (item.callback) item.callback(std::move(item.texture2D));
        },
        generation);
}

void TextureLoader::LoadByQueue(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                                TextureCallback callback, CacheLevel cacheLevel) {
    State& state = TheState();
    // Registered before the task starts, since a cache hit may answer during CreateTask and
    // RemoveLoader must then find the entry.
    if (customLoader) state.LoaderList.push_back(customLoader);
    // The raw loader pointer serves only for comparison in RemoveLoader and is never dereferenced;
    // a null one matches nothing.
    auto answered = [loader = customLoader.get(), stops = state.s_StopCount,
                     callback = std::move(callback)](std::shared_ptr<Engine::Texture2D> texture) {
        if (stops != TheState().s_StopCount) return;  // StopAllTask has dropped this waiter
        RemoveLoader(loader);
        if (callback) callback(std::move(texture));
    };
    auto task = Task::CreateTask(QueuedLoad(key, customLoader, std::move(answered), cacheLevel));
    if (!task->Running()) return;
    state.taskList.push_back(task);
    task->AddFinished([](Task& finished, bool) { RemoveTask(&finished); });
}

// Parameters are taken by value because the coroutine outlives the caller's references.
Engine::Routine TextureLoader::QueuedLoad(std::string key, std::shared_ptr<ICustomTextureLoader> customLoader,
                                          TextureCallback callback, CacheLevel cacheLevel) {
    Load(key, customLoader, std::move(callback), cacheLevel);
    co_yield nullptr;
}

void TextureLoader::RemoveLoader(const ICustomTextureLoader* loader) {
    State& state = TheState();
    auto found = std::find_if(state.LoaderList.begin(), state.LoaderList.end(),
                              [loader](const auto& entry) { return entry.get() == loader; });
    // Erases a single entry, so other requests still using the same source stay registered.
    if (found != state.LoaderList.end()) state.LoaderList.erase(found);
}

void TextureLoader::RemoveTask(const Task* task) {
    std::erase_if(TheState().taskList, [task](const auto& entry) { return entry.get() == task; });
}

void TextureLoader::StopAllTask() {
    State& state = TheState();
    // Raised before anything is stopped, so that answers given while stopping are already
    // recognised as dropped.
    ++state.s_StopCount;
    // Walking a local list keeps the tasks alive and lets RemoveTask change the member during the
    // loop without disturbing it.
    auto tasks = std::move(state.taskList);
    state.taskList.clear();
    for (auto& task : tasks) task->Stop();
    auto loaders = std::move(state.LoaderList);
    state.LoaderList.clear();
    for (auto& loader : loaders) loader->StopLoad();
}

void TextureLoader::Preload(const std::string& path, CacheLevel cacheLevel) {
    Create();
    // With no callback, the only effect of the load is to fill the caches.
    Load(path, TheState().m_HttpLoader, nullptr, cacheLevel);
}

void TextureLoader::StartPreload(std::vector<std::string> paths, CacheLevel cacheLevel) {
    // The task is not kept in taskList, so StopAllTask does not end it; only the generation check
    // does.
    Task::CreateTask(PreloadPerFrame(std::move(paths), cacheLevel, TheState().s_Generation));
}

Engine::Routine TextureLoader::PreloadPerFrame(std::vector<std::string> paths, CacheLevel cacheLevel,
                                               unsigned generation) {
    for (const std::string& path : paths) {
        if (generation != TheState().s_Generation) co_return;
        Preload(path, cacheLevel);
        co_yield nullptr;
    }
}

void TextureLoader::SetMemoryMaxCacheMemory(std::int64_t bytes) {
    // Allows a limit to be set before the first load. It belongs to this pool and is lost at
    // Shutdown, after which Create starts from kMemoryBudget again.
    Create();
    TheState().m_MemPool->SetMaxCacheMemory(bytes);
}

void TextureLoader::SetLocalDiskMaxCacheMemory(std::int64_t bytes) {
    Create();
    TheState().m_DiskPool->SetMaxCacheMemory(bytes);
}

void TextureLoader::SetLocalDiskCacheDir(const std::filesystem::path& dir) {
    Create();
    TheState().m_DiskPool->SetCacheDir(dir);
}

void TextureLoader::ClearAllCache() {
    Create();
    TheState().m_MemPool->Clear();
}

void TextureLoader::Shutdown() {
    State& state = TheState();
    ++state.s_Generation;
    StopAllTask();
    // Precedes the clearing of the queues: an answer to a LoadCallbackAsync request given here
    // lands in m_CallbackItems and may start a callback task, and both are dealt with below.
    if (state.m_HttpLoader) state.m_HttpLoader->StopLoad();
    for (auto* task : {&state.m_AsyncTask, &state.m_CallbackAsyncTask}) {
        if (*task) (*task)->Stop();
        task->reset();
    }
    // Moved out first, so a callback that queues another load does not alter the list being
    // walked.
    auto loads = std::move(state.m_AsyncTaskItems);
    state.m_AsyncTaskItems.clear();
    for (auto& item : loads)
        if (item.callback) item.callback(nullptr);
    auto callbacks = std::move(state.m_CallbackItems);
    state.m_CallbackItems.clear();
    for (auto& item : callbacks)
        if (item.callback) item.callback(std::move(item.texture2D));
    state.m_DiskPool.reset();  // runs the writes queued so far, then stops its thread
    state.m_MemPool.reset();
    state.m_HttpLoader.reset();
    state.m_LocalDiskLoader.reset();
}

}  // namespace VadevFramework
