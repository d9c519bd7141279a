/*
 * Reads guide steps by header name and answers which steps belong to a guide. The numbers in
 * GetFieldHeadIndex are the case labels of ReadRow, so they change together. The three queries
 * scan the row list under the table's lock and return shared rows.
 */
#include "framework/tables/TDGuideStep.h"

#include <algorithm>
#include <iterator>

namespace VadevFramework {

FieldHeadIndex TDGuideStep::GetFieldHeadIndex() {
    return {{"Id", 0},          {"GuideID", 1},       {"Trigger", 2}, {"Command", 3},
            {"CommonParam", 4}, {"RequireStepId", 5}, {"KeyFrame", 6}};
}

void TDGuideStep::ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex) {
    for (int col = dataR.MoreFieldOnRow(); col != -1; col = dataR.MoreFieldOnRow()) {
        switch (filedIndex[static_cast<size_t>(col)]) {
            case 0: m_Id = dataR.ReadInt(); break;
            case 1: m_GuideID = dataR.ReadInt(); break;
            case 2: m_Trigger = dataR.ReadStringView(); break;
            case 3: m_Command = dataR.ReadStringView(); break;
            case 4: m_CommonParam = dataR.ReadStringView(); break;
            case 5: m_RequireStepId = dataR.ReadInt(); break;
            case 6: m_KeyFrame = dataR.ReadBool(); break;
            default: dataR.SkipField(); break;
        }
    }
}

std::vector<TDGuideStepTable::RowPtr> TDGuideStepTable::GetDataAsGuideID(int guideID) {
    // The lock is a plain std::mutex, so nothing below may call count(), dataList() or GetData(),
    // which take it again.
    std::lock_guard guard(s_Lock);
    std::vector<RowPtr> steps;
    std::copy_if(m_DataList.begin(), m_DataList.end(), std::back_inserter(steps),
                 [guideID](const RowPtr& step) { return step->guideID() == guideID; });
    return steps;
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetGuideFirstStep(int guideID) {
    std::lock_guard guard(s_Lock);
    auto found = std::find_if(m_DataList.begin(), m_DataList.end(),
                              [guideID](const RowPtr& step) { return step->guideID() == guideID; });
    // The shared pointer is copied before the lock is released, so the row outlives a Parse that
    // clears the list.
    return found == m_DataList.end() ? nullptr : *found;
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetGuideLastStep(int guideID) {
    std::lock_guard guard(s_Lock);
    // Searches from the back: with steps of guides 7, 8, 7 in file order, guide 7 gets the third
    // row here and the first from GetGuideFirstStep.
    auto found = std::find_if(m_DataList.rbegin(), m_DataList.rend(),
                              [guideID](const RowPtr& step) { return step->guideID() == guideID; });
    return found == m_DataList.rend() ? nullptr : *found;
}

}  // namespace VadevFramework
