#include "framework/textures/TextureLoader.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "framework/util/MD5.h"

namespace VadevFramework {
namespace {

constexpr int kEmptyFramesBeforeEnd = 10;

}  // namespace

void TextureLoader::Create() {
    if (m_MemPool) return;
    m_LocalDiskLoader = std::make_shared<LocalDiskTextureLoader>();
    m_HttpLoader = std::make_shared<HttpTextureLoader>();
    m_MemPool = std::make_shared<MemoryTexturePool>(kMemoryBudget);
    m_DiskPool = std::make_shared<LocalDiskTexturePool>();
}

std::string TextureLoader::ConvertKey(std::string_view url) {
    return MD5::Get(std::string(url) + "_" + Engine::Application::version());
}

void TextureLoader::Load(const std::string& url, TextureCallback callback, CacheLevel cacheLevel) {
    Create();
    Load(url, m_HttpLoader, std::move(callback), cacheLevel);
}

void TextureLoader::Load(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                         TextureCallback callback, CacheLevel cacheLevel) {
    CachedLoad(
        key, customLoader,
        [callback = std::move(callback)](std::shared_ptr<Engine::Texture2D> texture) {
            if (callback) callback(std::move(texture));
        },
        cacheLevel);
}

void TextureLoader::CachedLoad(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                               Deliver deliver, CacheLevel cacheLevel) {
    if (!customLoader || key.empty()) {
        deliver(nullptr);
        return;
    }
    Create();
    std::string k = ConvertKey(key);
    std::shared_ptr<Engine::Texture2D> texture;
    if (m_MemPool->Get(k, texture)) {
        deliver(texture);
        return;
    }
    if (m_DiskPool->Get(k, texture)) {
        deliver(texture);
        m_MemPool->Cache(k, texture, cacheLevel);
        return;
    }
    const LocalDiskTextureLoader::Access access = LocalDiskTextureLoader::Check(key);
    if (access == LocalDiskTextureLoader::Access::kRefused) {
        deliver(nullptr);  // a device path is never a URL; Check has said why
        return;
    }
    ICustomTextureLoader& source =
        access == LocalDiskTextureLoader::Access::kReadable ? *m_LocalDiskLoader : *customLoader;
    // The caches of this generation; after a shutdown the texture is only delivered.
    source.Load(key, [k = std::move(k), cacheLevel, deliver = std::move(deliver),
                      memory = std::weak_ptr<MemoryTexturePool>(m_MemPool),
                      disk = std::weak_ptr<LocalDiskTexturePool>(m_DiskPool)](std::shared_ptr<Engine::Texture2D> t) {
        deliver(t);
        if (!t) return;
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
    m_HttpLoader->Load(key, std::move(callback));
}

void TextureLoader::LoadCallbackAsync(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                                      TextureCallback callback, CacheLevel cacheLevel) {
    if (!customLoader || key.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    CachedLoad(
        key, customLoader,
        [callback = std::move(callback)](std::shared_ptr<Engine::Texture2D> texture) {
            m_CallbackItems.push_back({callback, std::move(texture)});
            StartCallbackTask();
        },
        cacheLevel);
}

void TextureLoader::StartCallbackTask() {
    if (!m_CallbackAsyncTask) m_CallbackAsyncTask = Task::CreateTask(CallbackTask(s_Generation));
}

void TextureLoader::LoadByTask(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                               TextureCallback callback, CacheLevel cacheLevel) {
    if (!m_AsyncTask) m_AsyncTask = Task::CreateTask(AsyncTask(s_Generation));
    m_AsyncTaskItems.push_back({key, std::move(callback), cacheLevel, customLoader});
}

// One item per frame while the queue has any; after ten empty frames the
// task ends and clears its field, so the next request starts a new one.
template <class Item, class Handle>
Engine::Routine TextureLoader::DrainQueue(std::deque<Item>& queue, std::shared_ptr<Task>& field, Handle handle,
                                          unsigned generation) {
    int emptyFrames = 0;
    while (generation == s_Generation) {
        if (!queue.empty()) {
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
    return DrainQueue(
        m_AsyncTaskItems, m_AsyncTask,
        [](AsyncItem& item) { Load(item.key, item.customLoader, std::move(item.callback), item.cacheLevel); },
        generation);
}

Engine::Routine TextureLoader::CallbackTask(unsigned generation) {
    return DrainQueue(
        m_CallbackItems, m_CallbackAsyncTask,
        [](CallbackItem& item) {
            if (item.callback) item.callback(std::move(item.texture2D));
        },
        generation);
}

void TextureLoader::LoadByQueue(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                                TextureCallback callback, CacheLevel cacheLevel) {
    if (customLoader) LoaderList.push_back(customLoader);
    auto answered = [loader = customLoader.get(), stops = s_StopCount,
                     callback = std::move(callback)](std::shared_ptr<Engine::Texture2D> texture) {
        if (stops != s_StopCount) return;  // StopAllTask has dropped this waiter
        RemoveLoader(loader);
        if (callback) callback(std::move(texture));
    };
    auto task = Task::CreateTask(QueuedLoad(key, customLoader, std::move(answered), cacheLevel));
    if (!task->Running()) return;
    taskList.push_back(task);
    task->AddFinished([](Task& finished, bool) { RemoveTask(&finished); });
}

Engine::Routine TextureLoader::QueuedLoad(std::string key, std::shared_ptr<ICustomTextureLoader> customLoader,
                                          TextureCallback callback, CacheLevel cacheLevel) {
    Load(key, customLoader, std::move(callback), cacheLevel);
    co_yield nullptr;
}

void TextureLoader::RemoveLoader(const ICustomTextureLoader* loader) {
    auto found = std::find_if(LoaderList.begin(), LoaderList.end(),
                              [loader](const auto& entry) { return entry.get() == loader; });
    if (found != LoaderList.end()) LoaderList.erase(found);
}

void TextureLoader::RemoveTask(const Task* task) {
    std::erase_if(taskList, [task](const auto& entry) { return entry.get() == task; });
}

void TextureLoader::StopAllTask() {
    ++s_StopCount;
    auto tasks = std::move(taskList);
    taskList.clear();
    for (auto& task : tasks) task->Stop();
    auto loaders = std::move(LoaderList);
    LoaderList.clear();
    for (auto& loader : loaders) loader->StopLoad();
}

void TextureLoader::Preload(const std::string& path, CacheLevel cacheLevel) {
    Create();
    Load(path, m_HttpLoader, nullptr, cacheLevel);
}

void TextureLoader::StartPreload(std::vector<std::string> paths, CacheLevel cacheLevel) {
    Task::CreateTask(PreloadPerFrame(std::move(paths), cacheLevel, s_Generation));
}

Engine::Routine TextureLoader::PreloadPerFrame(std::vector<std::string> paths, CacheLevel cacheLevel,
                                               unsigned generation) {
    for (const std::string& path : paths) {
        if (generation != s_Generation) co_return;
        Preload(path, cacheLevel);
        co_yield nullptr;
    }
}

void TextureLoader::SetMemoryMaxCacheMemory(std::int64_t bytes) {
    Create();
    m_MemPool->SetMaxCacheMemory(bytes);
}

void TextureLoader::SetLocalDiskMaxCacheMemory(std::int64_t bytes) {
    Create();
    m_DiskPool->SetMaxCacheMemory(bytes);
}

void TextureLoader::SetLocalDiskCacheDir(const std::filesystem::path& dir) {
    Create();
    m_DiskPool->SetCacheDir(dir);
}

void TextureLoader::ClearAllCache() {
    Create();
    m_MemPool->Clear();
}

void TextureLoader::Shutdown() {
    ++s_Generation;
    StopAllTask();
    if (m_HttpLoader) m_HttpLoader->StopLoad();
    for (auto* task : {&m_AsyncTask, &m_CallbackAsyncTask}) {
        if (*task) (*task)->Stop();
        task->reset();
    }
    auto loads = std::move(m_AsyncTaskItems);
    m_AsyncTaskItems.clear();
    for (auto& item : loads)
        if (item.callback) item.callback(nullptr);
    auto callbacks = std::move(m_CallbackItems);
    m_CallbackItems.clear();
    for (auto& item : callbacks)
        if (item.callback) item.callback(std::move(item.texture2D));
    m_DiskPool.reset();  // runs the writes queued so far, then stops its thread
    m_MemPool.reset();
    m_HttpLoader.reset();
    m_LocalDiskLoader.reset();
}

}  // namespace VadevFramework
