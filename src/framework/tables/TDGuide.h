#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/DataStreamReader.h"
#include "framework/tables/TDTable.h"
#include "framework/tables/TableText.h"
#include "framework/util/EInt.h"

namespace VadevFramework {

// One guide of the guided tour (table "guide"): its start triggers, their
// common parameters, the guide that must be finished first, and the triggers
// that skip it.
// Its texts are views into the table's text (TableText), valid as long as
// the row: a std::string made of one is a copy.
class TDGuide {
public:
    int id() const { return m_Id; }
    TableText trigger() const { return m_Trigger; }
    TableText jumpTrigger() const { return m_JumpTrigger; }
    TableText commonParam() const { return m_CommonParam; }
    int requireGuideId() const { return m_RequireGuideId; }

    static FieldHeadIndex GetFieldHeadIndex();
    void ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex);

private:
    EInt m_Id;
    std::string_view m_Trigger;
    std::string_view m_CommonParam;
    std::string_view m_JumpTrigger;
    EInt m_RequireGuideId;
};

class TDGuideTable : public TDTable<TDGuideTable, TDGuide, int> {
public:
    static constexpr std::string_view kRowName = "TDGuide";
    static constexpr std::string_view kFileName = "guide";
    static constexpr std::string_view kFieldCheckName = "GuideTable";
};

}  // namespace VadevFramework
