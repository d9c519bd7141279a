/*
 * Fills a web address row by header name: GetFieldHeadIndex numbers the two known columns, ReadRow
 * switches on those numbers, and a column with another number is skipped.
 */
#include "framework/tables/TDWebUrl.h"

namespace VadevFramework {

FieldHeadIndex TDWebUrl::GetFieldHeadIndex() { return {{"Id", 0}, {"Key", 1}}; }

void TDWebUrl::ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex) {
    for (int col = dataR.MoreFieldOnRow(); col != -1; col = dataR.MoreFieldOnRow()) {
        switch (filedIndex[static_cast<size_t>(col)]) {
            case 0: m_Id = dataR.ReadStringView(); break;
            case 1: m_Key = dataR.ReadStringView(); break;
            default: dataR.SkipField(); break;
        }
    }
}

}  // namespace VadevFramework
