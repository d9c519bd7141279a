/*
 * Turns lists of tables into one batch of read jobs and polls it from a routine, yielding once per
 * frame until it is done. Each routine owns its batch in a local, so the batch lives as long as
 * the routine needs it.
 */
#include "framework/tables/TableManager.h"

#include "framework/tables/TableConfig.h"

namespace VadevFramework {

Engine::Routine TableManager::PreReadAll(std::function<void()> onLoadFinish) {
    auto work = CreateTableReadJobs(TableConfig::preLoadTableArray, {});
    work->Start();
    while (!work->IsDone()) co_yield nullptr;
    if (onLoadFinish) onLoadFinish();
    co_yield nullptr;
}

Engine::Routine TableManager::ReadAll(std::vector<TDTableMetaData> dataArray, std::function<void()> onLoadFinish) {
    m_IsLoading = true;
    auto work = CreateTableReadJobs(dataArray, {});
    work->Start();
    while (!work->IsDone()) {
        const int jobs = work->ReadMaxCount();
        // Two of five jobs finished gives 0.4; the test for zero avoids dividing by an empty
        // batch.
        m_TableReadProgress = jobs == 0 ? 0.0f : static_cast<float>(work->FinishedCount()) / static_cast<float>(jobs);
        co_yield nullptr;
    }
    // Cleared before the callback, which therefore already sees IsLoading() as false.
    m_IsLoading = false;
    if (onLoadFinish) onLoadFinish();
    co_yield nullptr;
}

Engine::Routine TableManager::ReloadAll() {
    auto work = CreateTableReadJobs(TableConfig::preLoadTableArray, TableConfig::delayLoadTableArray);
    work->Start();
    while (!work->IsDone()) co_yield nullptr;
}

std::unique_ptr<TableReadThreadWork> TableManager::CreateTableReadJobs(
    const std::vector<TDTableMetaData>& tableArrayA, const std::vector<TDTableMetaData>& tableArrayB) {
    auto work = std::make_unique<TableReadThreadWork>();
    // Jobs are added in list order, all of the first array before the second.
    for (const auto* tables : {&tableArrayA, &tableArrayB})
        for (const TDTableMetaData& entry : *tables) work->AddJob(entry.tableName, entry.m_OnParse);
    return work;
}

}  // namespace VadevFramework
