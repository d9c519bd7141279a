#pragma once

#include <atomic>
#include <memory>
#include <queue>
#include <string>
#include <thread>

#include "framework/files/FileBytes.h"
#include "framework/tables/TDTableMetaData.h"

namespace VadevFramework {

// One batch of table reads on one worker thread. Jobs are added on the
// owner's thread before Start; Start launches the worker, which reads each
// table file through FileManager and hands the bytes (nothing for an absent
// file) to the table's parse routine, in the order the jobs were added. A
// parse that fails is logged as "Parse table error TD<name>" followed by a
// line with the reason, and still counts as finished; a read that fails is
// logged and not counted. Neither stops the batch: IsDone always becomes
// true once the queue is empty.
//
// IsDone and FinishedCount are atomic and may be polled from the owner's
// thread at any time. The destructor does not wait for a worker still busy
// (a slow read must not hold up the quit): the worker finishes the job under
// way on its own, starts no other, and ends; what it shares lives as long as
// it does. A program that ends through exit() waits for running workers
// before its static objects are destroyed (the host ends with _Exit).
class TableReadThreadWork {
public:
    struct TableInfo {
        DTableOnParse parseRun = nullptr;
        std::string fileName;
    };
    struct ReadParams {
        TableInfo tableInfo;
        FileBytes fileData;
        std::string filePath;
    };

    TableReadThreadWork() = default;
    ~TableReadThreadWork();
    TableReadThreadWork(const TableReadThreadWork&) = delete;
    TableReadThreadWork& operator=(const TableReadThreadWork&) = delete;

    // Ignored without a parse routine.
    void AddJob(const std::string& tableName, DTableOnParse onParse);
    void Start();

    int FinishedCount() const { return m_Shared->finishedCount.load(); }
    int ReadMaxCount() const { return m_ReadMaxCount; }
    bool IsDone() const { return m_Shared->isDone.load(); }

private:
    // What the worker shares with its owner; the worker keeps it alive.
    struct Shared {
        std::queue<ReadParams> requestFilePathQueue;
        std::atomic<int> finishedCount{0};
        std::atomic<bool> isDone{false};
        std::atomic<bool> abandoned{false};
    };

    static void Work(const std::shared_ptr<Shared>& shared);
    static void ReadTable(const TableInfo& tableInfo, FileBytes data);

    std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();
    std::thread m_Thread;
    int m_ReadMaxCount = 0;
};

}  // namespace VadevFramework
