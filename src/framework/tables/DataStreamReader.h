#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/TxtReader.h"

namespace VadevFramework {

// A row class's map from column name to its field number.
using FieldHeadIndex = std::map<std::string, int, std::less<>>;

// A typed cursor over one configuration table: row 0 is free text (its cell
// count fixes the column count), row 1 the columns' type words, row 2 their
// names, and the data rows follow from row 3. The cursor walks a row's
// columns in file order; each read takes the cell of the current row in the
// first column that bears the current column's name (so of two columns with
// the same name, both read the first), converts it (Helper's rules) and moves
// on one column. A cell the row lacks reads as empty: "" or 0 or false. A
// type word other than int, float, string and bool is warned about as
// "Unknown field type :<word> of Field :<name>". Texts from the file are
// escaped (LogText) in every line it logs. The View reads return views into
// the table's text, valid as long as someone keeps Text() (a table's row
// block does); the others return copies.
//
// A text with fewer than three lines is not a table: the constructor throws
// std::runtime_error. Not copyable; used by one thread at a time.
class DataStreamReader {
public:
    enum class FieldType { Unkown = 0, Int = 1, Float = 2, String = 3, Vector2 = 4, Vector3 = 5, Bool = 6 };

    static constexpr int FILETYPE_ROW = 1;
    static constexpr int FIELDNAME_ROW = 2;
    static constexpr int SCHEME_ROW_LEN = 3;

    explicit DataStreamReader(std::string data);

    const std::shared_ptr<const std::string>& Text() const { return m_TxtReader.Text(); }
    int GetRowCount() const { return m_TxtReader.GetRows() - SCHEME_ROW_LEN; }
    const std::vector<std::string_view>& GetSchemeName() const { return m_SchemeNames; }
    // Documentation only: rows read each column with the type their class gives it.
    const std::vector<FieldType>& fieldTypes() const { return m_FieldTypes; }

    // The current column while the row has one; otherwise moves to the next
    // row's first column and returns -1.
    int MoreFieldOnRow() {
        if (m_CurCol < m_Col) return m_CurCol;
        ++m_CurRow;
        m_CurCol = 0;
        return -1;
    }
    std::string ReadString() { return std::string(ReadStringView()); }
    std::string_view ReadStringView() { return NextCell(); }
    int ReadInt();
    float ReadFloat();
    bool ReadBool();
    // The cell at the current column itself, whatever its name (for rows read by position).
    std::string ReadCell() { return std::string(ReadCellView()); }
    std::string_view ReadCellView() { return m_TxtReader.GetField(m_CurRow, m_CurCol++); }
    void SkipField() { ++m_CurCol; }

    // For each column of the file, the field number the map gives its name, or -1.
    std::vector<int> GetFieldIndex(const FieldHeadIndex& fieldSourceMap) const;
    // Warns "Found a new Field :{0} In {1}" for each file column the map lacks
    // and logs the error "Field :{0}  removed In {1}" for each field no column has.
    void CheckFieldMatch(const FieldHeadIndex& fieldSourceMap, std::string_view tableName) const;

private:
    void PreReadFieldType();
    std::string_view NextCell() {
        const int column = m_CurCol < m_Col ? m_NameColumn[static_cast<size_t>(m_CurCol)] : -1;
        ++m_CurCol;
        return m_TxtReader.GetField(m_CurRow, column);
    }

    TxtReader m_TxtReader;
    std::vector<std::string_view> m_SchemeNames;
    int m_Col = 0;
    int m_CurRow = SCHEME_ROW_LEN;
    int m_CurCol = 0;
    std::vector<FieldType> m_FieldTypes;
    // For each column, the first column with the same name.
    std::vector<int> m_NameColumn;
};

}  // namespace VadevFramework
