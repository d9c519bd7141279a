#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tasks/Task.h"
#include "framework/textures/CacheLevel.h"
#include "framework/textures/HttpTextureLoader.h"
#include "framework/textures/LocalDiskTextureLoader.h"
#include "framework/textures/LocalDiskTexturePool.h"
#include "framework/textures/MemoryTexturePool.h"

namespace VadevFramework {

// The one entry for textures by URL or local path. A load turns its key
// into a cache key (ConvertKey), answers from the memory cache (200 MiB),
// then the disk cache (LocalDiskTexturePool), and only then asks a source:
// the local-file source when the key is a readable local file, else the
// given one (the shared HTTP source for the plain Load). What a source
// delivers is handed to the caller and then kept in both caches at the
// given level; a failure (nothing) is kept nowhere. Hits answer before Load
// returns, local files too; downloads answer in a later frame. A key that
// names something on the device but not a readable file is answered with
// nothing at once and never handed to the given source.
//
// All state is static and made on first use. Shutdown (at quit, and between
// tests) stops every task and download, answering their waiting callers with
// nothing (those of LoadByQueue are dropped, as StopAllTask drops them),
// answers queued loads with nothing and delivers queued callbacks,
// lets the disk cache finish every write queued so far, and forgets
// everything; the next use starts afresh. Main thread only.
class TextureLoader {
public:
    static void Load(const std::string& url, TextureCallback callback, CacheLevel cacheLevel);
    // The cached load; the callback may be empty.
    static void Load(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                     TextureCallback callback, CacheLevel cacheLevel);
    // Downloads through the shared HTTP source, bypassing both caches.
    static void LoadAsync(const std::string& key, TextureCallback callback);
    // The cached load, delivered through the callback queue, one per frame.
    static void LoadCallbackAsync(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                                  TextureCallback callback, CacheLevel cacheLevel);
    // Queues the cached load; the queue starts one load per frame, from the next frame on.
    static void LoadByTask(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                           TextureCallback callback, CacheLevel cacheLevel);
    // Runs the cached load at once in a task of its own that ends on the next
    // frame; task and source are remembered until they have finished or
    // StopAllTask is called.
    static void LoadByQueue(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                            TextureCallback callback, CacheLevel cacheLevel);
    // Stops the remembered tasks and then the remembered sources, and forgets
    // both. The callbacks of the loads they were running are dropped uncalled:
    // a screen stops its picture loads when it goes away.
    static void StopAllTask();

    static void Preload(const std::string& path, CacheLevel cacheLevel);
    // Preloads the items' paths, one per frame, in list order.
    template <class T>
    static void Preload(const std::vector<T>& array, const std::function<std::string(const T&)>& pathGetter,
                        CacheLevel cacheLevel) {
        if (!pathGetter) return;
        std::vector<std::string> paths;
        paths.reserve(array.size());
        for (const T& item : array) paths.push_back(pathGetter(item));
        StartPreload(std::move(paths), cacheLevel);
    }

    static void SetMemoryMaxCacheMemory(std::int64_t bytes);
    static void SetLocalDiskMaxCacheMemory(std::int64_t bytes);
    static void SetLocalDiskCacheDir(const std::filesystem::path& dir);
    // Empties the memory cache only.
    static void ClearAllCache();

    // MD5 of the key, "_" and the app's version, as 32 lower-case hexadecimal digits.
    static std::string ConvertKey(std::string_view url);

    static void Shutdown();

    // What LoadByQueue still remembers.
    static std::size_t TaskCount();
    static std::size_t LoaderCount();

    static constexpr std::int64_t kMemoryBudget = 209'715'200;

private:
    struct State;
    using Deliver = std::function<void(std::shared_ptr<Engine::Texture2D>)>;

    static State& TheState();
    static void Create();
    static void CachedLoad(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& customLoader,
                           Deliver deliver, CacheLevel cacheLevel);
    static void StartPreload(std::vector<std::string> paths, CacheLevel cacheLevel);
    static void StartCallbackTask();
    static void RemoveLoader(const ICustomTextureLoader* loader);
    static void RemoveTask(const Task* task);

    template <class Item, class Handle>
    static Engine::Routine DrainQueue(std::deque<Item>& queue, std::shared_ptr<Task>& field, Handle handle,
                                      unsigned generation);
    static Engine::Routine AsyncTask(unsigned generation);
    static Engine::Routine CallbackTask(unsigned generation);
    static Engine::Routine QueuedLoad(std::string key, std::shared_ptr<ICustomTextureLoader> customLoader,
                                      TextureCallback callback, CacheLevel cacheLevel);
    static Engine::Routine PreloadPerFrame(std::vector<std::string> paths, CacheLevel cacheLevel, unsigned generation);
};

}  // namespace VadevFramework
