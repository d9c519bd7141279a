#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "framework/core/Singleton.h"
#include "framework/tables/TDTableMetaData.h"
#include "framework/tables/TableReadThreadWork.h"

namespace VadevFramework {

// Reads batches of tables on a worker thread (TableReadThreadWork) from
// routines that poll the batch once per frame; run them as framework tasks.
// A finish callback runs on the main thread, in the step that first sees the
// batch done; the routine then waits one more frame and ends. Progress and
// the loading flag belong to ReadAll. Main thread only (the worker touches
// only the tables and the file reader).
class TableManager : public Singleton<TableManager> {
public:
    // The tables of TableConfig::preLoadTableArray.
    Engine::Routine PreReadAll(std::function<void()> onLoadFinish);
    // The given tables, with progress (finished / jobs) and IsLoading.
    Engine::Routine ReadAll(std::vector<TDTableMetaData> dataArray, std::function<void()> onLoadFinish);
    // Both TableConfig arrays, pre-load first; no callback.
    Engine::Routine ReloadAll();

    static std::unique_ptr<TableReadThreadWork> CreateTableReadJobs(const std::vector<TDTableMetaData>& tableArrayA,
                                                                    const std::vector<TDTableMetaData>& tableArrayB);

    float TableReadProgress() const { return m_TableReadProgress; }
    bool IsLoading() const { return m_IsLoading; }

private:
    float m_TableReadProgress = 0;
    bool m_IsLoading = false;
};

}  // namespace VadevFramework
