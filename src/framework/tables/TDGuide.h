#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/DataStreamReader.h"
#include "framework/tables/TDTable.h"
#include "framework/util/EInt.h"

namespace VadevFramework {

// One guide of the guided tour (table "guide"): its start triggers, their
// common parameters, the guide that must be finished first, and the triggers
// that skip it.
class TDGuide {
public:
    int id() const { return m_Id; }
    const std::string& trigger() const { return m_Trigger; }
    const std::string& jumpTrigger() const { return m_JumpTrigger; }
    const std::string& commonParam() const { return m_CommonParam; }
    int requireGuideId() const { return m_RequireGuideId; }

    static FieldHeadIndex GetFieldHeadIndex();
    void ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex);

private:
    EInt m_Id;
    std::string m_Trigger;
    std::string m_CommonParam;
    std::string m_JumpTrigger;
    EInt m_RequireGuideId;
};

class TDGuideTable : public TDTable<TDGuideTable, TDGuide, int> {
public:
    static constexpr std::string_view kRowName = "TDGuide";
    static constexpr std::string_view kFileName = "guide";
    static constexpr std::string_view kFieldCheckName = "GuideTable";
};

}  // namespace VadevFramework
