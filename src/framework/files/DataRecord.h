#pragma once

#include <memory>

#include "framework/files/IDataRecord.h"

namespace VadevFramework {

// The process-wide data record. Instance() makes a DataRecord_Default and
// loads it on first use; SetInstance replaces it (an empty one is ignored)
// without loading it. Main thread only.
class DataRecord {
public:
    static IDataRecord& Instance();
    static void SetInstance(std::unique_ptr<IDataRecord> record);

private:
    static inline std::unique_ptr<IDataRecord> s_Record;
};

}  // namespace VadevFramework
