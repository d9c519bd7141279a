#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/DataStreamReader.h"
#include "framework/tables/TDTable.h"
#include "framework/tables/TableText.h"

namespace VadevFramework {

// A named web address (table "WebUrl").
// Its texts are views into the table's text (TableText), valid as long as
// the row: a std::string made of one is a copy.
class TDWebUrl {
public:
    TableText id() const { return m_Id; }
    TableText key() const { return m_Key; }

    static FieldHeadIndex GetFieldHeadIndex();
    void ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex);

private:
    std::string_view m_Id;
    std::string_view m_Key;
};

class TDWebUrlTable : public TDTable<TDWebUrlTable, TDWebUrl, std::string> {
public:
    static constexpr std::string_view kRowName = "TDWebUrl";
    static constexpr std::string_view kFileName = "WebUrl";
};

}  // namespace VadevFramework
