/*
 * Reads the preset favourites by header name and picks out those of one language group. The
 * numbers in GetFieldHeadIndex are the case labels of ReadRow, so they change together.
 */
#include "framework/tables/TDWebFav.h"

#include <algorithm>
#include <iterator>

namespace VadevFramework {

FieldHeadIndex TDWebFav::GetFieldHeadIndex() {
    return {{"Id", 0}, {"LanguageEnum", 1}, {"Key", 2}, {"IconPath", 3}, {"Url", 4}};
}

void TDWebFav::ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex) {
    for (int col = dataR.MoreFieldOnRow(); col != -1; col = dataR.MoreFieldOnRow()) {
        switch (filedIndex[static_cast<size_t>(col)]) {
            case 0: m_Id = dataR.ReadStringView(); break;
            case 1: m_LanguageEnum = dataR.ReadInt(); break;
            case 2: m_Key = dataR.ReadStringView(); break;
            case 3: m_IconPath = dataR.ReadStringView(); break;
            case 4: m_Url = dataR.ReadStringView(); break;
            default: dataR.SkipField(); break;
        }
    }
}

// The table is indexed by its text Id, not by group, so this scans every row. A group without rows
// gives an empty vector, and the returned rows stay valid after a reload.
std::vector<TDWebFavTable::RowPtr> TDWebFavTable::GetDataByType(int type) {
    std::lock_guard guard(s_Lock);
    std::vector<RowPtr> favourites;
    std::copy_if(m_DataList.begin(), m_DataList.end(), std::back_inserter(favourites),
                 [type](const RowPtr& favourite) { return favourite->languageEnum() == type; });
    return favourites;
}

}  // namespace VadevFramework
