/*
 * Keeps cache files in one folder per level and does all changes to them on a single background
 * thread. Set, Delete and ClearAll wrap their work in an operation and hand it to Queue;
 * ThreadTask takes operations out in order and, when there are none, counts idle time towards the
 * next trim by CheckCache. Get reads directly on the caller's thread, so it does not see a Set
 * that is still queued; Flush waits for that. The lock covers the queue and the stop flag, while
 * the dirty state and the file lists need none because the pool's thread alone uses them in normal
 * running.
 */
#include "framework/textures/LocalDiskCachePool.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>

#include "engine/base/AtomicFileWrite.h"
#include "engine/base/RegularFile.h"
#include "framework/util/UniError.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace VadevFramework {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kKeyLength = 32;
constexpr auto kIdleWait = std::chrono::milliseconds(20);
// The same wait as kIdleWait, in seconds; the two must change together or the dirty timer runs at
// the wrong pace.
constexpr float kIdleWaitSeconds = 0.02f;

void LogError(std::string_view func, const std::string& info) { UniError::Log("LocalDiskCachePool", func, info); }

// Sets the promise however the loop ends.
struct SignalOnExit {
    // Shared, so the promise does not depend on the pool, which may be destroyed as soon as Stop
    // sees the signal.
    std::shared_ptr<std::promise<void>> ended;
    ~SignalOnExit() { ended->set_value(); }
};

}  // namespace

LocalDiskCachePool::LocalDiskCachePool(fs::path cacheDir, std::int64_t maxMemory, float clearDirtyInterval)
    : m_MaxMemory(maxMemory), m_CacheRootDir(std::move(cacheDir)), m_ClearDirtyInterval(clearDirtyInterval) {
    // Filled before the thread starts and not changed afterwards, which is why both threads may
    // read the map without the lock.
    for (CacheLevel level : kCacheLevels) m_CacheDirs[level] = m_CacheRootDir / Engine::EnumToString(level);
    auto ended = std::make_shared<std::promise<void>>();
    m_Ended = ended->get_future();
    Platform::MainThreadDispatcher::RunInBackground([this, ended] {
        SignalOnExit signal{ended};
        ThreadTask();
    });
}

LocalDiskCachePool::~LocalDiskCachePool() { Stop(); }

bool LocalDiskCachePool::IsValidKey(std::string_view key) {
    // Hexadecimal digits leave no room for a dot or a separator, so a key cannot name a path
    // outside its level folder. The cast is needed because isxdigit is undefined for negative char
    // values.
    return key.size() == kKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

bool LocalDiskCachePool::Queue(Operation operation, std::string_view func) {
    {
        // The flag is tested under the lock that ThreadTask holds when it decides to end, so an
        // operation accepted here is sure to be taken out of the queue.
        std::lock_guard guard(m_Lock);
        if (!m_Stopping) {
            m_TaskQueue.push_back(std::move(operation));
            m_Wake.notify_one();
            return true;
        }
    }
    LogError(func, "The cache has stopped; the operation is dropped");
    return false;
}

void LocalDiskCachePool::Set(const std::string& key, std::vector<std::uint8_t> head, std::vector<std::uint8_t> data,
                             CacheLevel cacheLevel) {
    if (!IsValidKey(key)) {
        LogError("Set", "Invalid key:" + key);
        return;
    }
    // The operation owns copies of the folder and key and takes over the buffers, since it runs
    // after Set has returned.
    Queue([this, folder = m_CacheDirs.at(cacheLevel), key, head = std::move(head),
           data = std::move(data)] { Write(folder, key, head, data); },
          "Set");
}

void LocalDiskCachePool::Write(const fs::path& folder, const std::string& key, const std::vector<std::uint8_t>& head,
                               const std::vector<std::uint8_t>& data) {
    std::error_code error;
    // Needed before each write, not just the first: ClearAll removes the level folders.
    fs::create_directories(folder, error);
    if (error) return LogError("Set", folder.string() + ": " + error.message());
    std::string bytes(head.begin(), head.end());
    bytes.append(data.begin(), data.end());
    if (Engine::ErrorOr<void> written = Engine::AtomicFileWrite::Replace(folder / key, bytes, 0600); !written)
        return LogError("Set", "Cannot write " + (folder / key).string() + ": " + written.error());
    // Reached only after a successful write; a failed one gives no reason to trim.
    m_Dirty = true;
}

bool LocalDiskCachePool::Get(const std::string& key, std::size_t headLength, std::vector<std::uint8_t>& head,
                             std::vector<std::uint8_t>& data, const HeadCheck& accept) {
    if (!IsValidKey(key)) {
        LogError("Get", "Invalid key:" + key);
        return false;
    }
    // The map is ordered by level, so walking it backwards tries Cache_10, then Cache_5, then
    // Cache_0.
    for (auto level = m_CacheDirs.rbegin(); level != m_CacheDirs.rend(); ++level) {
        const fs::path path = level->second / key;
        Engine::RegularFile file(path.string());
        if (file.state() == Engine::RegularFile::State::NotRegular) {
            LogError("Get", "Not a regular file, removed:" + path.string());
            // Removal is queued like every other change on disk, while the search goes on at the
            // next lower level.
            Queue(
                [path] {
                    std::error_code error;
                    fs::remove_all(path, error);
                    if (error) LogError("Get", path.string() + ": " + error.message());
                },
                "Get");
            continue;
        }
        if (!file.isOpen()) continue;
        // With a 9-byte head, a 5-byte file ends the search here: Delete drops the key at every
        // level, so lower levels are not tried.
        if (file.size() < headLength) {
            LogError("Get", "Cache file shorter than its head, discarded:" + path.string());
            Delete(key);
            return false;
        }
        head.resize(headLength);
        if (!file.Read(head)) {
            LogError("Get", "Cannot read " + path.string());
            return false;
        }
        const std::uint64_t dataLength = file.size() - headLength;
        // Asked before data is resized, so a refused file costs no memory for its contents. By now
        // head has been overwritten, even though the result is false.
        if (accept && !accept(head, dataLength)) return false;
        data.resize(static_cast<std::size_t>(dataLength));
        if (!file.Read(data)) {
            LogError("Get", "Cannot read " + path.string());
            return false;
        }
        return true;
    }
    return false;
}

void LocalDiskCachePool::Delete(const std::string& key) {
    if (!IsValidKey(key)) {
        LogError("Delete", "Invalid key:" + key);
        return;
    }
    Queue(
        [dirs = m_CacheDirs, key] {
            for (const auto& [level, dir] : dirs) {
                std::error_code error;
                // A level without the key is no error: remove reports an error only when the
                // deletion itself fails.
                fs::remove(dir / key, error);
                if (error) LogError("Delete", (dir / key).string() + ": " + error.message());
            }
        },
        "Delete");
}

void LocalDiskCachePool::ClearAll() {
    Queue(
        [this] {
            for (const auto& [level, dir] : m_CacheDirs) {
                std::error_code error;
                fs::remove_all(dir, error);
                if (error) LogError("ClearAll", dir.string() + ": " + error.message());
            }
            // Cleared inside the operation because the lists belong to the pool's thread.
            m_CacheFileInfos.clear();
        },
        "ClearAll");
}

void LocalDiskCachePool::Flush() {
    std::promise<void> done;
    auto ran = done.get_future();
    // The operation refers to a local promise, which holds because this call waits for it. When
    // the queue refuses the operation, waiting would never end, so it is skipped. Calling this
    // from the pool's thread would block it on itself.
    if (Queue([&done] { done.set_value(); }, "Flush")) ran.wait();
}

void LocalDiskCachePool::Stop() {
    {
        std::lock_guard guard(m_Lock);
        m_Stopping = true;
        m_Wake.notify_one();
    }
    // Waiting on the future can be repeated, so the destructor may follow an explicit Stop. The
    // wait must come before the members go, since queued operations use them.
    m_Ended.wait();
}

// The order of the branches matters: queued operations come before the stop flag, so they all run
// before the thread ends, and the flag comes before the trim, so stopping does not wait for a new
// one.
void LocalDiskCachePool::ThreadTask() {
    std::unique_lock lock(m_Lock);
    while (true) {
        if (!m_TaskQueue.empty()) {
            Operation operation = std::move(m_TaskQueue.front());
            m_TaskQueue.pop_front();
            // Released during the disk work, so that callers can go on queueing.
            lock.unlock();
            try {
                operation();
            } catch (const std::exception& error) {
                LogError("ThreadTask", error.what());
            }
            lock.lock();
        } else if (m_Stopping) {
            return;
        } else if (m_Dirty && m_DirtyTimer >= m_ClearDirtyInterval) {
            lock.unlock();
            CheckCache();
            // Write runs on this same thread, so no write can slip in between the trim and this
            // reset.
            m_Dirty = false;
            m_DirtyTimer = 0;
            lock.lock();
        } else if (m_Wake.wait_for(lock, kIdleWait) == std::cv_status::timeout) {
            // Only a wait that times out counts; at the default interval of 10 seconds it takes
            // about 500 of them to reach a trim.
            m_DirtyTimer += kIdleWaitSeconds;
        }
    }
}

void LocalDiskCachePool::CheckCache() {
    std::int64_t total = AnalyzeAllCacheInfo();
    // Read once, so a budget changed from the other thread takes effect at the next trim. With a
    // budget of 500 and files totalling 600, deletion goes on until 250 or less remain, which
    // leaves room before the next trim.
    const std::int64_t budget = m_MaxMemory;
    if (total < 0 || total <= budget) return;
    for (CacheLevel level : kCacheLevels) {
        auto& files = m_CacheFileInfos[level];
        std::sort(files.begin(), files.end(),
                  [](const FileInfo& a, const FileInfo& b) { return a.lastWrite < b.lastWrite; });
        for (const FileInfo& file : files) {
            std::error_code error;
            fs::remove(file.path, error);
            // A failed deletion ends the whole trim; it can start again after a later write.
            if (error) return LogError("CheckCache", file.path.string() + ": " + error.message());
            total -= static_cast<std::int64_t>(file.size);
            if (total <= budget / 2) return;
        }
    }
}

std::int64_t LocalDiskCachePool::AnalyzeAllCacheInfo() {
    std::int64_t total = 0;
    for (const auto& [level, dir] : m_CacheDirs) {
        std::int64_t size = 0;
        std::vector<FileInfo> files;
        // One unreadable folder makes the total meaningless, and the -1 keeps CheckCache from
        // deleting anything.
        if (!AnalyzeDirInfo(dir, size, files)) return -1;
        m_CacheFileInfos[level] = std::move(files);
        total += size;
    }
    return total;
}

bool LocalDiskCachePool::AnalyzeDirInfo(const fs::path& dir, std::int64_t& size, std::vector<FileInfo>& files) {
    size = 0;
    files.clear();
    std::error_code error;
    if (!fs::exists(dir, error)) {
        if (!error) return true;  // a level never written has no folder
        LogError("AnalyzeDirInfo", dir.string() + ": " + error.message());
        return false;
    }
    // Counts only regular files directly in the folder. The error is tested before each step
    // because a failed increment also ends the iteration, and a partial sum must not pass for a
    // full one.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        const auto length = it->file_size(entryError);
        const auto written = it->last_write_time(entryError);
        if (entryError) continue;  // gone meanwhile
        files.push_back({it->path(), length, written});
        size += static_cast<std::int64_t>(length);
    }
    if (error) {
        LogError("AnalyzeDirInfo", dir.string() + ": " + error.message());
        return false;
    }
    return true;
}

}  // namespace VadevFramework
