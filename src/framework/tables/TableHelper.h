#pragma once

#include <string>
#include <string_view>

namespace VadevFramework {

// Names and paths of configuration tables. Also the development check of
// table headers: when on, the guide tables compare their file's columns with
// the columns their row class knows (DataStreamReader::CheckFieldMatch). It
// is on in builds without NDEBUG and off in release builds; tests set it.
class TableHelper {
public:
    // "/config/" + name + ".txt"
    static std::string GetTableFilePath(std::string_view tableName);
    // name + "_" + suffix ("language", "ja" gives "language_ja")
    static std::string FormatTableName(std::string_view tableName, std::string_view suffix);

    static bool FieldCheckEnabled();
    static void SetFieldCheckEnabled(bool enabled);
};

}  // namespace VadevFramework
