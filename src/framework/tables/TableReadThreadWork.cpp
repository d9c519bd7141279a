/*
 * Runs a batch of table reads on a worker thread that holds its own reference to the state shared
 * with the owner. The queue has no lock: it must be filled before Start and belongs to the worker
 * from then on, while the counter and flags are atomic. A process-wide count covers detached
 * workers too, which no owner can join any more.
 */
#include "framework/tables/TableReadThreadWork.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "engine/core/Debug.h"
#include "framework/files/FileManager.h"
#include "framework/tables/TableHelper.h"

namespace VadevFramework {
namespace {

// Workers still running. A program that ends through exit() waits for them
// before its static objects, which their parse routines fill, are destroyed;
// the host ends with _Exit and does not wait.
std::atomic<int> s_RunningWorkers{0};
std::once_flag s_ExitWaitInstalled;

void WaitForRunningWorkers() {
    // wait() returns once the value differs from the one passed, so with two workers the loop goes
    // from 2 to 1 and waits again until 0.
    for (int running = s_RunningWorkers.load(); running > 0; running = s_RunningWorkers.load())
        s_RunningWorkers.wait(running);
}

}  // namespace

TableReadThreadWork::~TableReadThreadWork() {
    if (!m_Thread.joinable()) return;
    m_Shared->abandoned = true;
    // Once isDone is set the worker has little left but to lower the running count, so this join
    // is short.
    if (m_Shared->isDone)
        m_Thread.join();
    else
        m_Thread.detach();
}

void TableReadThreadWork::AddJob(const std::string& tableName, DTableOnParse onParse) {
    if (!onParse) return;
    m_Shared->requestFilePathQueue.push({{onParse, tableName}, std::nullopt, TableHelper::GetTableFilePath(tableName)});
}

void TableReadThreadWork::Start() {
    // Assigning to a thread that is still joinable would terminate the program; the join also ends
    // the worker's use of the queue before its size is read.
    if (m_Thread.joinable()) m_Thread.join();
    m_Shared->isDone = false;
    m_Shared->finishedCount = 0;
    m_ReadMaxCount = static_cast<int>(m_Shared->requestFilePathQueue.size());
    std::call_once(s_ExitWaitInstalled, [] { std::atexit(WaitForRunningWorkers); });
    // Counted before the thread exists, so an exit in between cannot see zero.
    ++s_RunningWorkers;
    m_Thread = std::thread(&TableReadThreadWork::Work, m_Shared);
}

void TableReadThreadWork::Work(const std::shared_ptr<Shared>& shared) {
    std::queue<ReadParams>& queue = shared->requestFilePathQueue;
    while (!queue.empty() && !shared->abandoned) {
        ReadParams job = std::move(queue.front());
        queue.pop();
        try {
            job.fileData = FileManager::Instance().ReadSync(job.filePath);
        } catch (const std::exception& error) {
            // If one of three files cannot be read, FinishedCount ends at 2 while ReadMaxCount is
            // 3, so only IsDone tells that the batch is over.
            Engine::Debug::LogError(error.what());
            continue;
        }
        if (shared->abandoned) break;
        ReadTable(job.tableInfo, std::move(job.fileData));
        ++shared->finishedCount;
    }
    shared->isDone = true;
    --s_RunningWorkers;
    s_RunningWorkers.notify_all();
}

void TableReadThreadWork::ReadTable(const TableInfo& tableInfo, FileBytes data) {
    try {
        tableInfo.parseRun(std::move(data));
    } catch (const std::exception& error) {
        Engine::Debug::LogError("Parse table error TD" + tableInfo.fileName);
        Engine::Debug::LogError(error.what());
    }
}

}  // namespace VadevFramework
