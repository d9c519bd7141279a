#pragma once

#include <atomic>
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
// thread at any time. The destructor waits for the worker to end.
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

    int FinishedCount() const { return m_FinishedCount.load(); }
    int ReadMaxCount() const { return m_ReadMaxCount; }
    bool IsDone() const { return m_IsDone.load(); }

private:
    void Work();
    static void ReadTable(const TableInfo& tableInfo, FileBytes data);

    std::queue<ReadParams> m_RequestFilePathQueue;
    std::thread m_Thread;
    std::atomic<int> m_FinishedCount{0};
    int m_ReadMaxCount = 0;
    std::atomic<bool> m_IsDone{false};
};

}  // namespace VadevFramework
