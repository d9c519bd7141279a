#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Nimbo {

class HttpDownloadFileBlock;

// One file to fetch from an HTTP address to a local path through the
// process's downloader (HttpDownload). The file is written first into
// partial files beside the target, one per load slot ("<target>_<slot>"),
// which a later download of the same target resumes from, also after a
// restart; when every block is in, they are merged into the target and the
// completion runs on the main thread.
//
// Threads: the caller's calls (AsyncLoad, AsyncPause, AsyncRemove, ClearTmp,
// progress) are main-thread calls; the downloader's size-probe and load
// threads run GetSize, Cut, the blocks' loads and MergeFile. Sizes and the
// state are atomic, so that any thread may read them. The downloader's
// thread that works on the file (probing and cutting it, or loading a block)
// holds its work lock, so a file queued again after a pause or removal waits
// there until the stopping load of it has ended; blockList and the partial
// files are thus touched by one thread at a time.
class DownloadFile : public std::enable_shared_from_this<DownloadFile> {
public:
    enum class StateType { None = 0, Pause = 1, Wait = 2, Loading = 3, End = 4 };

    using CompleteCallback = std::function<void(std::shared_ptr<DownloadFile>)>;

    DownloadFile(std::string url, std::string localPath);

    // 10 MiB: a file of at least this size is cut into one block per load
    // slot, whose partial files are merged by copying (one is simply moved).
    std::int32_t singleTmpFileSize = 10 * 1024 * 1024;
    const std::string url;
    const std::string localPath;
    std::atomic<std::int64_t> size{0};  // 0 or less while not known
    std::atomic<std::int64_t> loadedSize{0};
    std::atomic<StateType> state{StateType::None};
    CompleteCallback completeCallback;
    std::vector<std::shared_ptr<HttpDownloadFileBlock>> blockList;

    // loadedSize / size, never above 1; 0 while the size is not known.
    float progress() const;

    // Queues the file (state Wait); nothing while it waits or loads already.
    // AsyncContinue is the same.
    void AsyncLoad();
    void AsyncContinue();
    // Takes the file out of the downloader (state Pause); the partial files stay.
    void AsyncPause();
    // Takes the file out of the downloader (state None); the partial files stay.
    void AsyncRemove();
    // Deletes the file's partial files.
    void ClearTmp() const;

    // The size probe (size-probe thread): a GET whose Content-Length becomes
    // `size`, without reading the body. A failure is logged and leaves the size.
    void GetSize(const std::atomic<bool>* stop = nullptr);
    // Rebuilds the blocks from the size and the partial files on disk.
    void Cut();
    // A block is in: merges when every block is (load thread).
    void OnLoadBlock();
    void MergeFile();
    // State End, and the completion handed to the main thread.
    void Complete();
    std::string GetTmpPath(int i) const;
    static void CheckDir(const std::string& path);

    // A plain single-stream fetch on the caller's thread, without the
    // downloader: http and https addresses only, unless `allowFileAddress`
    // lets a "file://" address be copied. Writes a temporary file beside
    // `localPath` and renames it over the target once whole, so a failure
    // leaves the target as it was; true when done.
    bool Load(bool allowFileAddress = false) const;

    std::string ToString() const;

    // Adds to or takes from the loaded count (load thread).
    void AddLoaded(std::int64_t bytes);

    // Held by the downloader's thread over its work on the file.
    [[nodiscard]] std::unique_lock<std::mutex> LockWork() { return std::unique_lock(m_WorkLock); }

private:
    // Whether every block is complete.
    bool AllBlocksComplete() const;

    std::mutex m_WorkLock;
};

}  // namespace Nimbo
