#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "shell/download/DownloadFile.h"

namespace Nimbo {

class HttpDownloadFileBlock;

// The process's file downloader: a component on the persistent scene object
// "GameManager". Queued files go to the size-probe thread (probe, then cut
// into blocks), their blocks to the load thread (one load slot: one block at
// a time, files in queue order), and finished files back to the main thread,
// where Update calls their completions.
//
// Each list has its own lock, held only for one look, take, add or remove,
// and never together with another list's; a worker's item lock is taken
// inside its list's lock, so that a file is always either in a list or a
// worker's item. A worker thread ends by itself when its list is empty and
// is started again by the next queueing; the decision to end is taken under
// the list's lock, so a queueing never finds a thread that is about to end
// marked as running. Taking a file out (Remove) never waits for a thread:
// the thread working on it is told to stop and let go (it keeps its worker
// state and the file alive, and changes no list again), a fresh thread takes
// its slot for the rest of the queue, and Update joins the let-go threads
// once they have ended; the partial files stay, and the file queued again
// waits on its work lock (DownloadFile) until the stopping load has ended. At quit every thread is
// stopped and joined. Add, Remove and Exit are main-thread calls.
class HttpDownload : public Engine::MonoBehaviour {
public:
    static constexpr int ProcessorCount = 1;

    // The single host, found or created on first use (main thread).
    static HttpDownload& Install();

    static void Add(const std::shared_ptr<DownloadFile>& file);
    static std::shared_ptr<DownloadFile> Add(const std::string& url, const std::string& localPath,
                                             std::int64_t size = 0, DownloadFile::CompleteCallback callback = {});
    static std::shared_ptr<DownloadFile> Add(const std::string& url, const std::string& localPath,
                                             DownloadFile::CompleteCallback callback);
    static void Remove(const std::shared_ptr<DownloadFile>& file);
    // Hands a complete file to the main thread (any thread).
    static void AddLoaded(const std::shared_ptr<DownloadFile>& file);
    // Stops every thread.
    static void Exit();

    HttpDownload();
    ~HttpDownload() override;

    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    enum class ThreadState { WaitStart = 0, Runing = 1, End = 2 };

    // What a worker thread shares with the host; the thread holds it too, so
    // that a thread let go keeps it. `thread` is the main thread's.
    struct WorkerThread {
        std::atomic<ThreadState> state{ThreadState::WaitStart};
        std::atomic<bool> isExit{false};
        std::atomic<bool> ended{false};
        std::thread thread;
    };
    template <class Item>
    struct Worker : WorkerThread {
        mutable std::mutex itemLock;
        std::shared_ptr<Item> item;

        bool WorksOn(const std::shared_ptr<Item>& candidate) const;
        std::string Describe() const;
    };
    struct LoadSizeThread : Worker<DownloadFile> {
        std::string ToString() const;
    };
    struct LoadThread : Worker<HttpDownloadFileBlock> {
        int id = 0;
        std::string ToString() const;
    };

    void AddFile(const std::shared_ptr<DownloadFile>& file);
    void RemoveFile(const std::shared_ptr<DownloadFile>& file);
    void StartSizeThread();
    void StartLoadThreads();
    template <class W, class Loop>
    void StartWorker(std::shared_ptr<W>& worker, Loop loop);
    // Tells the worker's thread to stop and puts a fresh worker in its slot;
    // the thread is joined once it has ended. Under the worker's list lock
    // when the thread may still take from the list.
    template <class W>
    void LetGo(std::shared_ptr<W>& worker);
    void JoinEndedThreads();
    void ExitAllThread();
    void LoadSizeLoop(LoadSizeThread& worker);
    void LoadLoop(LoadThread& worker);

    static inline Engine::Ref<HttpDownload> _install;
    // The host as worker threads reach it (AddLoaded), under its own lock.
    static inline std::mutex s_HostLock;
    static inline HttpDownload* s_Host = nullptr;

    std::mutex m_WaitFileLock;
    std::vector<std::shared_ptr<DownloadFile>> waitFileList;
    std::mutex m_LoadSizeFileLock;
    std::vector<std::shared_ptr<DownloadFile>> loadSizeFileList;
    std::mutex m_LoadedFileLock;
    std::vector<std::shared_ptr<DownloadFile>> loadedFileList;
    std::mutex m_WaitBlockLock;
    std::vector<std::shared_ptr<HttpDownloadFileBlock>> waitBlockList;
    std::shared_ptr<LoadSizeThread> loadSizeThread = std::make_shared<LoadSizeThread>();
    std::vector<std::shared_ptr<LoadThread>> loadThreadList;
    // Threads let go of, until they have ended and are joined (main thread).
    std::vector<std::shared_ptr<WorkerThread>> m_StoppingThreads;
};

}  // namespace Nimbo
