#pragma once

#include <vector>

#include "framework/tables/TDTableMetaData.h"

namespace VadevFramework {

// The tables a read batch covers: those read at start-up and those whose
// reading may wait. Filled on the main thread before a batch starts; the
// batch copies what it needs, so the worker never reads these.
class TableConfig {
public:
    static inline std::vector<TDTableMetaData> preLoadTableArray;
    static inline std::vector<TDTableMetaData> delayLoadTableArray;
};

}  // namespace VadevFramework
