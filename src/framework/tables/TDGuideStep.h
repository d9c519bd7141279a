#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/DataStreamReader.h"
#include "framework/tables/TDTable.h"
#include "framework/tables/TableText.h"
#include "framework/util/EInt.h"

namespace VadevFramework {

// One step of a guide (table "guide_step"): the guide it belongs to, the
// step it waits for, its start triggers, its commands, their common
// parameters, and whether progress is saved up to it.
// Its texts are views into the table's text (TableText), valid as long as
// the row: a std::string made of one is a copy.
class TDGuideStep {
public:
    int id() const { return m_Id; }
    int guideID() const { return m_GuideID; }
    int requireStepId() const { return m_RequireStepId; }
    TableText trigger() const { return m_Trigger; }
    TableText command() const { return m_Command; }
    TableText commonParam() const { return m_CommonParam; }
    bool keyFrame() const { return m_KeyFrame; }

    static FieldHeadIndex GetFieldHeadIndex();
    void ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex);

private:
    EInt m_Id;
    EInt m_GuideID;
    EInt m_RequireStepId;
    std::string_view m_Trigger;
    std::string_view m_Command;
    std::string_view m_CommonParam;
    bool m_KeyFrame = false;
};

class TDGuideStepTable : public TDTable<TDGuideStepTable, TDGuideStep, int> {
public:
    static constexpr std::string_view kRowName = "TDGuideStep";
    static constexpr std::string_view kFileName = "guide_step";
    static constexpr std::string_view kFieldCheckName = "GuideStepTable";

    // The guide's steps in file order; empty when it has none.
    static std::vector<RowPtr> GetDataAsGuideID(int guideID);
    // The first or last of them, or nothing.
    static RowPtr GetGuideFirstStep(int guideID);
    static RowPtr GetGuideLastStep(int guideID);
};

}  // namespace VadevFramework
