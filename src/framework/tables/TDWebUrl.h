#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/DataStreamReader.h"
#include "framework/tables/TDTable.h"

namespace VadevFramework {

// A named web address (table "WebUrl").
class TDWebUrl {
public:
    const std::string& id() const { return m_Id; }
    const std::string& key() const { return m_Key; }

    static FieldHeadIndex GetFieldHeadIndex();
    void ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex);

private:
    std::string m_Id;
    std::string m_Key;
};

class TDWebUrlTable : public TDTable<TDWebUrlTable, TDWebUrl, std::string> {
public:
    static constexpr std::string_view kRowName = "TDWebUrl";
    static constexpr std::string_view kFileName = "WebUrl";
};

}  // namespace VadevFramework
