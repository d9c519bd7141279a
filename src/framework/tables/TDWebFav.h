#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/DataStreamReader.h"
#include "framework/tables/TDTable.h"
#include "framework/tables/TableText.h"
#include "framework/util/EInt.h"

namespace VadevFramework {

// A preset web favourite (table "WebFav"): the language group it is shown
// for (the language table's "LanguageEnum"), its display name, icon and
// address.
// Its texts are views into the table's text (TableText), valid as long as
// the row: a std::string made of one is a copy.
class TDWebFav {
public:
    TableText id() const { return m_Id; }
    int languageEnum() const { return m_LanguageEnum; }
    TableText key() const { return m_Key; }
    TableText iconPath() const { return m_IconPath; }
    TableText url() const { return m_Url; }

    static FieldHeadIndex GetFieldHeadIndex();
    void ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex);

private:
    std::string_view m_Id;
    EInt m_LanguageEnum;
    std::string_view m_Key;
    std::string_view m_IconPath;
    std::string_view m_Url;
};

class TDWebFavTable : public TDTable<TDWebFavTable, TDWebFav, std::string> {
public:
    static constexpr std::string_view kRowName = "TDWebFav";
    static constexpr std::string_view kFileName = "WebFav";

    // The favourites of one language group, in file order.
    static std::vector<RowPtr> GetDataByType(int type);
};

}  // namespace VadevFramework
