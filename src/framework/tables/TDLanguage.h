#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"
#include "framework/tables/DataStreamReader.h"
#include "framework/tables/TDTable.h"
#include "framework/tables/TableText.h"

namespace VadevFramework {

// One localised text: its key and the text, read by position (first cell the
// key, second the text; further cells are ignored). In the text, a backslash
// followed by "n" becomes a line feed. Its texts are views (TableText) into
// the table's text, or the value into a copy of its own when it has line
// feeds, valid as long as the row: a std::string made of one is a copy.
class TDLanguage {
public:
    TableText id() const { return m_Id; }
    TableText value() const { return m_HasLineFeeds ? std::string_view(m_ValueWithLineFeeds) : m_Value; }

    static FieldHeadIndex GetFieldHeadIndex();
    void ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex);

private:
    void ReadValue(std::string_view cell);

    std::string_view m_Id;
    std::string_view m_Value;
    // The value with its line feeds, when it has any.
    std::string m_ValueWithLineFeeds;
    bool m_HasLineFeeds = false;
};

// The localised texts of the current language, by key: every screen reads
// its fixed texts here. The table file is "language" or, when the package
// has it, "language_<prefix>" for the current language (I18Manager),
// chosen once at start-up. An absent file leaves the table empty without a
// message, and every key then shows as itself.
class TDLanguageTable : public TDTable<TDLanguageTable, TDLanguage, std::string> {
public:
    static constexpr std::string_view kRowName = "TDLanguage";
    static constexpr std::string_view kFileName = "language";
    static constexpr bool kAbsentFileIsEmpty = true;

    // "" for a key that is not a valid configuration text (empty, "-1",
    // "null", "Null", "NULL"); the text when the table has the key; else the
    // key itself. Logs nothing.
    static std::string Get(const std::string& key);
    // Get(key) with its placeholders {0}, {1}, ... filled from args
    // (CompositeFormat). A text whose placeholders do not fit the arguments
    // is logged and returned unformatted; an empty text is returned as it is.
    static std::string GetFormat(const std::string& key, const Engine::ObjectArray& args);
    static bool TryGet(const std::string& key, std::string& value);
    // The language file for the current language prefix, when the package
    // has "/config/language_<prefix>.txt"; otherwise metaData().
    static TDTableMetaData GetLanguageMetaData();
    // Logs every key, last row first.
    static void DumppAllKey();
};

}  // namespace VadevFramework
