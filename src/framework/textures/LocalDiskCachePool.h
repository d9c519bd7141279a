#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/textures/CacheLevel.h"

namespace VadevFramework {

// A byte-file cache by key and level on disk: the file of a key lies at
// root/level-name/key and holds a head and data. Keys must be 32 hexadecimal
// digits (they become file names as they are); anything else is refused
// with an error line. Reads run on the caller's thread; writes, deletions,
// clearing and trimming run, in the order asked for, on one background
// thread of the pool's own (started through MainThreadDispatcher::
// RunInBackground). A file is written under a temporary name and then
// renamed, so a reader sees either the old file or the new one, never half
// of one. After a write, once the loop has been idle for clearDirtyInterval
// seconds (counted in idle waits of 20 ms), the folders are trimmed: when
// they hold more than the budget, the oldest files of the lowest level go
// first until at most half the budget is left.
//
// Stop (also run by the destructor) runs every operation queued so far, then
// ends the thread, and returns when it has ended: no queued write is lost.
// An operation asked for after Stop is dropped with an error line.
// Set, Get, Delete, ClearAll and Flush are for one thread (the main thread);
// Stop may be called from it too.
class LocalDiskCachePool {
public:
    struct FileInfo {
        std::filesystem::path path;
        std::uintmax_t size;
        std::filesystem::file_time_type lastWrite;
    };

    LocalDiskCachePool(std::filesystem::path cacheDir, std::int64_t maxMemory, float clearDirtyInterval = 10);
    ~LocalDiskCachePool();
    LocalDiskCachePool(const LocalDiskCachePool&) = delete;
    LocalDiskCachePool& operator=(const LocalDiskCachePool&) = delete;

    std::int64_t MaxCacheMemory() const { return m_MaxMemory; }
    void SetMaxCacheMemory(std::int64_t maxMemory) { m_MaxMemory = maxMemory; }
    // The root folder. Changing it moves nothing: the level folders stay
    // those derived at construction.
    const std::filesystem::path& CacheDir() const { return m_CacheRootDir; }
    void SetCacheDir(std::filesystem::path dir) { m_CacheRootDir = std::move(dir); }
    const std::filesystem::path& LevelDir(CacheLevel level) const { return m_CacheDirs.at(level); }

    // Queues writing head then data as the key's file at the level (replacing it).
    void Set(const std::string& key, std::vector<std::uint8_t> head, std::vector<std::uint8_t> data,
             CacheLevel cacheLevel);
    // Sees a file's head and the length of the data after it before the data
    // is read; false refuses the file (the caller logs and deletes it).
    using HeadCheck = std::function<bool(std::span<const std::uint8_t> head, std::uint64_t dataLength)>;

    // The key's file, from the highest level that has one: its first
    // headLength bytes as the head, the rest as the data. False when there is
    // none; a file shorter than the head is logged, queued for deletion, and
    // false. Only regular files are read: anything else of the key's name (a
    // folder, a FIFO) is logged, queued for removal and passed over. With
    // `accept`, a file it refuses is false and its data is never read.
    bool Get(const std::string& key, std::size_t headLength, std::vector<std::uint8_t>& head,
             std::vector<std::uint8_t>& data, const HeadCheck& accept = {});
    // Queues deleting the key's file at every level.
    void Delete(const std::string& key);
    // Queues deleting the three level folders with everything in them (never the root or anything else).
    void ClearAll();
    // Returns when every operation queued before the call has run.
    void Flush();
    void Stop();

    // The trim; runs on the pool's thread (a test may call it while that thread is idle).
    void CheckCache();
    // The total size of the level folders, -1 when one cannot be read (logged); fills m_CacheFileInfos.
    std::int64_t AnalyzeAllCacheInfo();
    static bool AnalyzeDirInfo(const std::filesystem::path& dir, std::int64_t& size, std::vector<FileInfo>& files);

    static bool IsValidKey(std::string_view key);

private:
    using Operation = std::function<void()>;

    bool Queue(Operation operation, std::string_view func);
    void Write(const std::filesystem::path& folder, const std::string& key, const std::vector<std::uint8_t>& head,
               const std::vector<std::uint8_t>& data);
    void ThreadTask();

    std::atomic<std::int64_t> m_MaxMemory;
    std::map<CacheLevel, std::filesystem::path> m_CacheDirs;
    std::map<CacheLevel, std::vector<FileInfo>> m_CacheFileInfos;  // pool thread only
    std::deque<Operation> m_TaskQueue;
    std::filesystem::path m_CacheRootDir;
    bool m_Dirty = false;    // pool thread only
    float m_DirtyTimer = 0;  // pool thread only
    float m_ClearDirtyInterval;

    std::mutex m_Lock;  // guards m_TaskQueue and m_Stopping
    std::condition_variable m_Wake;
    bool m_Stopping = false;
    std::future<void> m_Ended;
};

}  // namespace VadevFramework
