/*
 * Hands out one shared record, creating and loading the default one only when none is set yet.
 */
#include "framework/files/DataRecord.h"

#include "framework/files/DataRecord_Default.h"

namespace VadevFramework {

IDataRecord& DataRecord::Instance() {
    if (!s_Record) {
        s_Record = std::make_unique<DataRecord_Default>();
        s_Record->Init();
    }
    return *s_Record;
}

// The previous record is destroyed here without a Save, so references taken earlier from
// Instance() must not be used afterwards.
void DataRecord::SetInstance(std::unique_ptr<IDataRecord> record) {
    if (record) s_Record = std::move(record);
}

}  // namespace VadevFramework
