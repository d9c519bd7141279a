#include "framework/tables/TableReadThreadWork.h"

#include <exception>

#include "engine/core/Debug.h"
#include "framework/files/FileManager.h"
#include "framework/tables/TableHelper.h"

namespace VadevFramework {

TableReadThreadWork::~TableReadThreadWork() {
    if (m_Thread.joinable()) m_Thread.join();
}

void TableReadThreadWork::AddJob(const std::string& tableName, DTableOnParse onParse) {
    if (!onParse) return;
    m_RequestFilePathQueue.push({{onParse, tableName}, std::nullopt, TableHelper::GetTableFilePath(tableName)});
}

void TableReadThreadWork::Start() {
    if (m_Thread.joinable()) m_Thread.join();
    m_IsDone = false;
    m_FinishedCount = 0;
    m_ReadMaxCount = static_cast<int>(m_RequestFilePathQueue.size());
    m_Thread = std::thread([this] { Work(); });
}

void TableReadThreadWork::Work() {
    while (!m_RequestFilePathQueue.empty()) {
        ReadParams job = std::move(m_RequestFilePathQueue.front());
        m_RequestFilePathQueue.pop();
        try {
            job.fileData = FileManager::Instance().ReadSync(job.filePath);
        } catch (const std::exception& error) {
            Engine::Debug::LogError(error.what());
            continue;
        }
        ReadTable(job.tableInfo, std::move(job.fileData));
        ++m_FinishedCount;
    }
    m_IsDone = true;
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
