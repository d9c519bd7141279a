/*
 * Reads the localised texts and looks them up by key. Get and GetFormat go through TryGet, which
 * copies the text out under the table's lock, so callers hold no view into the table.
 * GetLanguageMetaData decides which file feeds the table and has to run before the read job is
 * made.
 */
#include "framework/tables/TDLanguage.h"

#include "engine/base/LogText.h"
#include "engine/core/Debug.h"
#include "framework/files/FileManager.h"
#include "framework/tables/I18Manager.h"
#include "framework/util/CompositeFormat.h"
#include "framework/util/Helper.h"
#include "framework/util/UniError.h"

namespace VadevFramework {
namespace {

std::string WithLineFeeds(std::string_view from) {
    std::string text(from);
    // Each replacement puts one character in place of two, so the search resumes just past the new
    // line feed: in a\nb the match is at 1 and the next search starts at 2.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

FieldHeadIndex TDLanguage::GetFieldHeadIndex() { return {{"Id", 0}, {"Key", 1}}; }

// The column index is ignored: cell 0 is the key and cell 1 the text, whatever the header calls
// them.
void TDLanguage::ReadRow(DataStreamReader& dataR, const std::vector<int>&) {
    for (int col = dataR.MoreFieldOnRow(); col != -1; col = dataR.MoreFieldOnRow()) {
        if (col == 0)
            m_Id = dataR.ReadCellView();
        else if (col == 1)
            ReadValue(dataR.ReadCellView());
        else
            dataR.SkipField();
    }
}

void TDLanguage::ReadValue(std::string_view cell) {
    m_Value = cell;
    m_HasLineFeeds = cell.find("\\n") != std::string_view::npos;
    // The table's text is shared and const, so a changed value needs its own string; other rows
    // keep only the view.
    if (m_HasLineFeeds) m_ValueWithLineFeeds = WithLineFeeds(cell);
}

std::string TDLanguageTable::Get(const std::string& key) {
    if (!Helper::IsConfigStringValid(key)) return "";
    std::string value;
    return TryGet(key, value) ? value : key;
}

std::string TDLanguageTable::GetFormat(const std::string& key, const Engine::ObjectArray& args) {
    // A missing key comes back as itself, so the key is then formatted like a text.
    std::string text = Get(key);
    if (text.empty()) return text;
    std::string error;
    if (std::optional<std::string> filled = CompositeFormat::Apply(text, args, error)) return *filled;
    UniError::Log("TDLanguageTable", "GetFormat", {{"Key", Engine::LogText::Escaped(key)}},
                  Engine::LogText::Escaped(error));
    return text;
}

bool TDLanguageTable::TryGet(const std::string& key, std::string& value) {
    std::lock_guard guard(s_Lock);
    // FindRow is used rather than GetData, which would log a warning for a missing key.
    const RowPtr* found = FindRow(key);
    if (!found) return false;
    value = (*found)->value();
    return true;
}

TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
    const std::string name = TableHelper::FormatTableName(kFileName, I18Manager::Instance().LangugePrefix());
    if (FileManager::Instance().FileExists(TableHelper::GetTableFilePath(name))) return {&Parse, name};
    return metaData();
}

void TDLanguageTable::DumppAllKey() {
    // Works on a copy of the list, so the lock is not held while logging.
    const std::vector<RowPtr> rows = dataList();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        Engine::Debug::Log(Engine::LogText::Escaped((*row)->id()));
}

}  // namespace VadevFramework
