/*
 * Moves files through four lists, with worker threads in between. AddFile queues a file for
 * LoadSizeLoop, which finds its size and cuts it; Update then moves the blocks to the list
 * LoadLoop takes from, and calls the completions of the files that AddLoaded has handed back.
 * RemoveFile pulls a file out at whichever stage it is. Starting, replacing and joining threads is
 * left to the main thread; the loops only mark their own worker as ended.
 */
#include "shell/download/HttpDownload.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "shell/download/HttpDownloadFileBlock.h"

namespace Nimbo {
namespace {

template <class T>
void Erase(std::mutex& lock, std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    std::lock_guard guard(lock);
    std::erase(list, item);
}

// Takes one item per call and releases the lock before returning, so the caller handles the item,
// callbacks included, without holding it. Null means the list was empty.
template <class T>
std::shared_ptr<T> TakeFirst(std::mutex& lock, std::vector<std::shared_ptr<T>>& list) {
    std::lock_guard guard(lock);
    if (list.empty()) return nullptr;
    std::shared_ptr<T> first = list.front();
    list.erase(list.begin());
    return first;
}

const char* StateName(int state) {
    switch (state) {
        case 0: return "WaitStart";
        case 1: return "Runing";
        default: return "End";
    }
}

}  // namespace

template <class Item>
bool HttpDownload::Worker<Item>::WorksOn(const std::shared_ptr<Item>& candidate) const {
    std::lock_guard guard(itemLock);
    // The first test keeps an idle worker from matching a null candidate.
    return item && item == candidate;
}

// Takes no lock itself: LoadSizeThread::ToString calls it with itemLock held, and a std::mutex
// must not be locked twice by one thread.
template <class Item>
std::string HttpDownload::Worker<Item>::Describe() const {
    return std::string("state=") + StateName(static_cast<int>(state.load())) +
           ", isExit=" + (isExit ? "True" : "False") + ", thread=" + (thread.joinable() ? "Thread" : "null");
}

std::string HttpDownload::LoadSizeThread::ToString() const {
    std::lock_guard guard(itemLock);
    return "[LoadSizeThread:  " + Describe() + ", file=" + (item ? item->ToString() : "null") + "]";
}

std::string HttpDownload::LoadThread::ToString() const {
    return "[LoadThread: id=" + std::to_string(id) + ", " + Describe() + "]";
}

HttpDownload& HttpDownload::Install() {
    if (HttpDownload* live = _install.Get()) return *live;
    Engine::GameObject* object = Engine::GameObject::Find("GameManager");
    if (!object) {
        object = Engine::GameObject::Create("GameManager");
        Engine::Object::DontDestroyOnLoad(object);
    }
    // An existing GameManager may already carry the component, and a second one would have lists
    // and threads of its own.
    HttpDownload* host = object->GetComponent<HttpDownload>();
    if (!host) host = object->AddComponent<HttpDownload>();
    _install = Engine::Ref<HttpDownload>(host);
    return *host;
}

// Creates the one load slot without a thread; the thread starts when blocks are queued.
HttpDownload::HttpDownload() {
    auto first = std::make_shared<LoadThread>();
    first->id = 0;
    loadThreadList.push_back(std::move(first));
    std::lock_guard guard(s_HostLock);
    s_Host = this;
}

HttpDownload::~HttpDownload() {
    // Joined before s_HostLock is taken: a worker inside AddLoaded waits for that lock, and
    // joining it with the lock held would never end.
    ExitAllThread();
    std::lock_guard guard(s_HostLock);
    // A newer host may have registered itself meanwhile and must stay registered.
    if (s_Host == this) s_Host = nullptr;
}

void HttpDownload::Add(const std::shared_ptr<DownloadFile>& file) {
    if (file) Install().AddFile(file);
}

// A size above 0 is taken as given; with 0 or less LoadSizeLoop asks for it through GetSize.
std::shared_ptr<DownloadFile> HttpDownload::Add(const std::string& url, const std::string& localPath, std::int64_t size,
                                                DownloadFile::CompleteCallback callback) {
    auto file = std::make_shared<DownloadFile>(url, localPath);
    file->size = size;
    file->completeCallback = std::move(callback);
    Add(file);
    return file;
}

std::shared_ptr<DownloadFile> HttpDownload::Add(const std::string& url, const std::string& localPath,
                                                DownloadFile::CompleteCallback callback) {
    return Add(url, localPath, 0, std::move(callback));
}

void HttpDownload::Remove(const std::shared_ptr<DownloadFile>& file) {
    if (file) Install().RemoveFile(file);
}

void HttpDownload::AddLoaded(const std::shared_ptr<DownloadFile>& file) {
    // Held until the file is in the list, so the destructor cannot finish while a worker still
    // uses the host. With no host left the file is dropped and its completion is not called.
    std::lock_guard host(s_HostLock);
    if (!s_Host) return;
    std::lock_guard guard(s_Host->m_LoadedFileLock);
    s_Host->loadedFileList.push_back(file);
}

void HttpDownload::Exit() {
    // Reads the reference instead of calling Install, so that stopping never creates a host.
    if (HttpDownload* live = _install.Get()) live->ExitAllThread();
}

void HttpDownload::AddFile(const std::shared_ptr<DownloadFile>& file) {
    {
        std::lock_guard guard(m_WaitFileLock);
        waitFileList.push_back(file);
    }
    StartSizeThread();
}

void HttpDownload::RemoveFile(const std::shared_ptr<DownloadFile>& file) {
    bool cutting = false;
    {
        std::lock_guard guard(m_WaitFileLock);
        // Looking, letting go and erasing happen under one hold of the lock; otherwise the thread
        // could take the file from the list between the look and the erase.
        cutting = loadSizeThread->WorksOn(file);
        if (cutting) LetGo(loadSizeThread);
        std::erase(waitFileList, file);
    }
    // Must follow LetGo: the size thread tests isExit under this same lock before it adds the
    // file. Either it added the file earlier and the file is erased here, or it sees the flag and
    // adds nothing.
    Erase(m_LoadSizeFileLock, loadSizeFileList, file);
    // While being cut the file has no blocks queued, and its list is the size thread's.
    if (!cutting) {
        std::lock_guard guard(m_WaitBlockLock);
        for (const auto& block : file->blockList) {
            for (auto& thread : loadThreadList)
                if (thread->WorksOn(block)) LetGo(thread);
            std::erase(waitBlockList, block);
        }
    }
    // A slot that was let go now holds a worker without a thread, so the rest of the queue would
    // stand still until the next start.
    StartSizeThread();
    StartLoadThreads();
}

void HttpDownload::StartSizeThread() {
    {
        std::lock_guard guard(m_WaitFileLock);
        if (waitFileList.empty()) return;
    }
    StartWorker(loadSizeThread, [this](LoadSizeThread& worker) { LoadSizeLoop(worker); });
}

void HttpDownload::StartLoadThreads() {
    {
        std::lock_guard guard(m_WaitBlockLock);
        if (waitBlockList.empty()) return;
    }
    for (auto& thread : loadThreadList) StartWorker(thread, [this](LoadThread& worker) { LoadLoop(worker); });
}

template <class W, class Loop>
void HttpDownload::StartWorker(std::shared_ptr<W>& worker, Loop loop) {
    // A worker marked Runing has yet to look at its list again, so it will find what was just
    // queued.
    if (worker->state == ThreadState::Runing) return;
    // A thread that ended by itself may still be on its way out.
    if (worker->thread.joinable()) LetGo(worker);
    worker->state = ThreadState::Runing;
    // The thread's own copy of the pointer keeps the worker alive after its slot has been given a
    // fresh one.
    worker->thread = std::thread([worker = worker, loop = std::move(loop)] {
        loop(*worker);
        worker->ended = true;
    });
}

template <class W>
void HttpDownload::LetGo(std::shared_ptr<W>& worker) {
    worker->isExit = true;  // also stops the transfer in flight
    auto fresh = std::make_shared<W>();
    if constexpr (std::is_same_v<W, LoadThread>) fresh->id = worker->id;
    // Kept until joined, because destroying a std::thread that is still joinable ends the program.
    if (worker->thread.joinable()) m_StoppingThreads.push_back(worker);
    worker = std::move(fresh);
}

void HttpDownload::JoinEndedThreads() {
    std::erase_if(m_StoppingThreads, [](const std::shared_ptr<WorkerThread>& worker) {
        if (!worker->ended) return false;
        worker->thread.join();  // its work is over: this only collects it
        return true;
    });
}

// Flags are set under the list locks, but joining waits until both are released, since a worker
// needs its lock to reach the isExit check. Quit, destroy and the destructor may each call this: a
// second call finds no joinable threads. Queued items stay in their lists.
void HttpDownload::ExitAllThread() {
    {
        std::lock_guard guard(m_WaitFileLock);
        LetGo(loadSizeThread);
    }
    {
        std::lock_guard guard(m_WaitBlockLock);
        for (auto& thread : loadThreadList) LetGo(thread);
    }
    for (const auto& worker : m_StoppingThreads) worker->thread.join();
    m_StoppingThreads.clear();
}

// Works until the list is empty or the worker is let go. isExit is tested again after each wait or
// long step, because RemoveFile may have given the slot away meanwhile.
void HttpDownload::LoadSizeLoop(LoadSizeThread& worker) {
    for (;;) {
        std::shared_ptr<DownloadFile> file;
        {
            std::lock_guard guard(m_WaitFileLock);
            if (worker.isExit) return;
            if (waitFileList.empty()) {
                worker.state = ThreadState::End;
                return;
            }
            file = waitFileList.front();
            waitFileList.erase(waitFileList.begin());
            std::lock_guard item(worker.itemLock);
            worker.item = file;
        }
        {
            // A stopping load of the same file ends before it is probed and cut again.
            const auto work = file->LockWork();
            if (!worker.isExit && file->size <= 0) file->GetSize(&worker.isExit);
            // The item stays set on this return, which is harmless to the slot: it already holds a
            // different worker.
            if (worker.isExit) return;  // taken out: Remove forgets it
            file->Cut();
        }
        {
            std::lock_guard guard(m_LoadSizeFileLock);
            if (worker.isExit) return;
            loadSizeFileList.push_back(file);
        }
        std::lock_guard guard(worker.itemLock);
        worker.item.reset();
    }
}

void HttpDownload::LoadLoop(LoadThread& worker) {
    for (;;) {
        std::shared_ptr<HttpDownloadFileBlock> block;
        {
            std::lock_guard guard(m_WaitBlockLock);
            if (worker.isExit) return;
            if (waitBlockList.empty()) {
                worker.state = ThreadState::End;
                return;
            }
            block = waitBlockList.front();
            waitBlockList.erase(waitBlockList.begin());
            std::lock_guard item(worker.itemLock);
            worker.item = block;
        }
        // The file lives as long as this load, also once taken out.
        if (const std::shared_ptr<DownloadFile> file = block->Owner()) {
            const auto work = file->LockWork();
            // Load returns false both for a stop and for a failure; isExit tells them apart, and
            // only a failure pauses the file.
            if (!block->Load(worker.isExit) && !worker.isExit) {
                // A failed transfer: the file waits, paused, for a resume from its partial file.
                DownloadFile::StateType loading = DownloadFile::StateType::Loading;
                // The exchange succeeds only from Loading, so a state set by someone else during
                // the transfer is not overwritten.
                file->state.compare_exchange_strong(loading, DownloadFile::StateType::Pause);
            }
        }
        std::lock_guard guard(worker.itemLock);
        worker.item.reset();
    }
}

void HttpDownload::Update() {
    JoinEndedThreads();
    while (std::shared_ptr<DownloadFile> file = TakeFirst(m_LoadSizeFileLock, loadSizeFileList)) {
        {
            std::lock_guard guard(m_WaitBlockLock);
            // A block that is already waiting is not queued a second time.
            for (const auto& block : file->blockList)
                if (std::find(waitBlockList.begin(), waitBlockList.end(), block) == waitBlockList.end())
                    waitBlockList.push_back(block);
        }
        StartLoadThreads();
    }
    // The callback runs with no list lock held, so it may add or remove files itself. Files handed
    // over while the loop runs are completed in this same frame.
    while (std::shared_ptr<DownloadFile> file = TakeFirst(m_LoadedFileLock, loadedFileList))
        if (file->completeCallback) file->completeCallback(file);
}

void HttpDownload::OnApplicationQuit() { ExitAllThread(); }

void HttpDownload::OnDestroy() { ExitAllThread(); }

}  // namespace Nimbo
