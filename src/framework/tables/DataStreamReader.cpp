/*
 * Prepares a parsed table for the typed cursor and compares its columns with a row class's fields.
 * The constructor parses the text, checks the header, resolves each column name to an index and
 * only then reads the type words. The numeric reads take their text from NextCell and leave
 * conversion to Helper.
 */
#include "framework/tables/DataStreamReader.h"

#include <stdexcept>

#include "engine/base/LogText.h"
#include "engine/core/Debug.h"
#include "framework/util/Helper.h"

namespace VadevFramework {
namespace {

// The match is exact and case-sensitive, so "Int" gives Unkown. No word yields Vector2 or Vector3.
DataStreamReader::FieldType TypeOfWord(std::string_view word) {
    using FieldType = DataStreamReader::FieldType;
    if (word == "bool") return FieldType::Bool;
    if (word == "int") return FieldType::Int;
    if (word == "float") return FieldType::Float;
    if (word == "string") return FieldType::String;
    return FieldType::Unkown;
}

}  // namespace

DataStreamReader::DataStreamReader(std::string data) {
    m_TxtReader.ParseData(std::move(data), FIELDNAME_ROW);
    // Exactly three lines pass, as a table with no data rows.
    if (m_TxtReader.GetRows() < SCHEME_ROW_LEN)
        throw std::runtime_error("the table has " + std::to_string(m_TxtReader.GetRows()) +
                                 " lines, fewer than its three header rows");
    m_SchemeNames = m_TxtReader.GetColName();
    m_Col = m_TxtReader.GetCols();
    m_NameColumn.reserve(static_cast<size_t>(m_Col));
    for (int column = 0; column < m_Col; ++column)
        m_NameColumn.push_back(m_TxtReader.GetColIndex(m_SchemeNames[static_cast<size_t>(column)]));
    // Needs m_NameColumn filled, since the type word is looked up through it; a repeated name
    // therefore gets the type of its first column.
    PreReadFieldType();
}

void DataStreamReader::PreReadFieldType() {
    m_FieldTypes.clear();
    for (int column = 0; column < m_Col; ++column) {
        const std::string_view word = m_TxtReader.GetField(FILETYPE_ROW, m_NameColumn[static_cast<size_t>(column)]);
        m_FieldTypes.push_back(TypeOfWord(word));
        if (m_FieldTypes.back() == FieldType::Unkown)
            Engine::Debug::LogWarning("Unknown field type :" + Engine::LogText::Escaped(word) + " of Field :" +
                                      Engine::LogText::Escaped(m_SchemeNames[static_cast<size_t>(column)]));
    }
}

int DataStreamReader::ReadInt() { return Helper::String2Int(NextCell()); }

float DataStreamReader::ReadFloat() { return Helper::String2Float(NextCell()); }

bool DataStreamReader::ReadBool() { return Helper::String2Bool(NextCell()); }

// File columns "id", "foo", "name" against a map of id to 0 and name to 1 give 0, -1, 1.
std::vector<int> DataStreamReader::GetFieldIndex(const FieldHeadIndex& fieldSourceMap) const {
    std::vector<int> index;
    index.reserve(m_SchemeNames.size());
    for (std::string_view name : m_SchemeNames) {
        auto found = fieldSourceMap.find(name);
        index.push_back(found == fieldSourceMap.end() ? -1 : found->second);
    }
    return index;
}

void DataStreamReader::CheckFieldMatch(const FieldHeadIndex& fieldSourceMap, std::string_view tableName) const {
    const std::string in = " In " + std::string(tableName);
    for (std::string_view name : m_SchemeNames)
        if (fieldSourceMap.find(name) == fieldSourceMap.end())
            Engine::Debug::LogWarning("Found a new Field :" + Engine::LogText::Escaped(name) + in);
    // These names come from the row class's map, not from the file, so they are logged without
    // escaping.
    for (const auto& [name, field] : fieldSourceMap)
        if (m_TxtReader.GetColIndex(name) < 0) Engine::Debug::LogError("Field :" + name + "  removed" + in);
}

}  // namespace VadevFramework
