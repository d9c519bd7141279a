#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VadevFramework {

// Splits the text of a configuration table into lines and cells.
//
// A line ends at a line feed; a carriage return right before it is dropped,
// and a last line without a line feed is read like any other. Cells are
// separated by tabs, with no quoting or escaping. The first line's cell count
// is the column count; the name line's first cells, one per column, are the
// column names (cells past the column count are never read).
// Cells are views into the text the reader holds: split once, the text is
// never copied again. The text is shared and never changed, so whoever keeps
// Text() may keep cells past the reader (a table's rows view it). A cell a line does not have reads as the empty text,
// so a short row reads its missing cells as empty.
//
// Not copyable; used by one thread at a time.
class TxtReader {
public:
    TxtReader() = default;
    TxtReader(const TxtReader&) = delete;
    TxtReader& operator=(const TxtReader&) = delete;

    // Replaces what the reader held. Texts of 4 GiB or more are refused
    // (std::length_error).
    void ParseData(std::string fileData, int colNameLine);

    // The text the cells view; null before the first parse.
    const std::shared_ptr<const std::string>& Text() const { return m_FileData; }
    const std::vector<std::string_view>& GetColName() const { return m_ColName; }
    int GetCols() const { return m_ColCount; }
    int GetRows() const { return static_cast<int>(_lines.size()); }
    // The cells the line has (no padding to the column count).
    std::vector<std::string_view> GetARow(int row) const;
    std::string_view GetField(int row, int column) const {
        if (row < 0 || row >= GetRows() || column < 0) return {};
        const LineData& line = _lines[static_cast<size_t>(row)];
        if (static_cast<std::uint32_t>(column) >= line.cellCount) return {};
        return View(m_Cells[line.firstCell + static_cast<std::uint32_t>(column)]);
    }

    // The first column with exactly this name, or -1.
    int GetColIndex(std::string_view colName) const;
    // The row's cell in the first column of that name; empty when the row or
    // the name is unknown.
    std::string_view GetData(int row, std::string_view colName) const;

    std::string ReadString(int row, std::string_view colName) const { return std::string(GetData(row, colName)); }
    int ReadInt(int row, std::string_view colName) const;
    float ReadFloat(int row, std::string_view colName) const;
    bool ReadBool(int row, std::string_view colName) const;

private:
    struct Cell {
        std::uint32_t begin;
        std::uint32_t length;
    };
    struct LineData {
        std::uint32_t firstCell;
        std::uint32_t cellCount;
    };

    // Closes the current line with its last cell, [cell, end) less a carriage return at its end.
    void EndLine(size_t cell, size_t end);
    std::uint32_t CellsOfClosedLines() const;
    std::string_view View(Cell cell) const { return {m_FileData->data() + cell.begin, cell.length}; }

    std::shared_ptr<const std::string> m_FileData;
    int m_ColCount = 0;
    std::vector<std::string_view> m_ColName;
    std::vector<LineData> _lines;
    std::vector<Cell> m_Cells;
};

}  // namespace VadevFramework
