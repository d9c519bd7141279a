/*
 * Fills a guide row by header name: the numbers GetFieldHeadIndex pairs with the names are the
 * case labels ReadRow switches on, so both must change together.
 */
#include "framework/tables/TDGuide.h"

namespace VadevFramework {

FieldHeadIndex TDGuide::GetFieldHeadIndex() {
    return {{"Id", 0}, {"Trigger", 1}, {"CommonParam", 2}, {"RequireGuideId", 3}, {"JumpTrigger", 4}};
}

void TDGuide::ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex) {
    for (int col = dataR.MoreFieldOnRow(); col != -1; col = dataR.MoreFieldOnRow()) {
        switch (filedIndex[static_cast<size_t>(col)]) {
            case 0: m_Id = dataR.ReadInt(); break;
            case 1: m_Trigger = dataR.ReadStringView(); break;
            case 2: m_CommonParam = dataR.ReadStringView(); break;
            case 3: m_RequireGuideId = dataR.ReadInt(); break;
            case 4: m_JumpTrigger = dataR.ReadStringView(); break;
            // A column numbered outside 0 to 4 ends here and leaves the fields unchanged.
            default: dataR.SkipField(); break;
        }
    }
}

}  // namespace VadevFramework
