#include "framework/TxtReader.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "framework/Helper.h"

namespace VadevFramework {

void TxtReader::ParseData(std::string fileData, int colNameLine) {
    if (fileData.size() >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("table text of " + std::to_string(fileData.size()) + " bytes is too long");
    m_FileData = std::move(fileData);
    m_ColCount = 0;
    m_ColName.clear();
    _lines.clear();
    m_Cells.clear();

    const char* text = m_FileData.data();
    const size_t size = m_FileData.size();
    size_t begin = 0;
    while (begin < size) {
        const void* feed = std::memchr(text + begin, '\n', size - begin);
        const size_t end = feed ? static_cast<size_t>(static_cast<const char*>(feed) - text) : size;
        AddLine(begin, end);
        begin = end + 1;
    }
    if (!_lines.empty()) m_ColCount = static_cast<int>(_lines.front().cellCount);
    m_ColName.reserve(static_cast<size_t>(m_ColCount));
    for (int column = 0; column < m_ColCount; ++column) m_ColName.push_back(GetField(colNameLine, column));
}

void TxtReader::AddLine(size_t begin, size_t end) {
    const char* text = m_FileData.data();
    if (end > begin && text[end - 1] == '\r') --end;
    const auto first = static_cast<std::uint32_t>(m_Cells.size());
    size_t cell = begin;
    while (const void* tab = std::memchr(text + cell, '\t', end - cell)) {
        const auto stop = static_cast<size_t>(static_cast<const char*>(tab) - text);
        m_Cells.push_back({static_cast<std::uint32_t>(cell), static_cast<std::uint32_t>(stop - cell)});
        cell = stop + 1;
    }
    m_Cells.push_back({static_cast<std::uint32_t>(cell), static_cast<std::uint32_t>(end - cell)});
    _lines.push_back({first, static_cast<std::uint32_t>(m_Cells.size()) - first});
}

std::vector<std::string_view> TxtReader::GetARow(int row) const {
    std::vector<std::string_view> cells;
    if (row < 0 || row >= GetRows()) return cells;
    const LineData& line = _lines[static_cast<size_t>(row)];
    cells.reserve(line.cellCount);
    for (std::uint32_t i = 0; i < line.cellCount; ++i) cells.push_back(View(m_Cells[line.firstCell + i]));
    return cells;
}

std::string_view TxtReader::GetField(int row, int column) const {
    if (row < 0 || row >= GetRows() || column < 0) return {};
    const LineData& line = _lines[static_cast<size_t>(row)];
    if (static_cast<std::uint32_t>(column) >= line.cellCount) return {};
    return View(m_Cells[line.firstCell + static_cast<std::uint32_t>(column)]);
}

int TxtReader::GetColIndex(std::string_view colName) const {
    for (size_t i = 0; i < m_ColName.size(); ++i)
        if (m_ColName[i] == colName) return static_cast<int>(i);
    return -1;
}

std::string_view TxtReader::GetData(int row, std::string_view colName) const {
    return GetField(row, GetColIndex(colName));
}

int TxtReader::ReadInt(int row, std::string_view colName) const { return Helper::String2Int(GetData(row, colName)); }

float TxtReader::ReadFloat(int row, std::string_view colName) const {
    return Helper::String2Float(GetData(row, colName));
}

bool TxtReader::ReadBool(int row, std::string_view colName) const { return Helper::String2Bool(GetData(row, colName)); }

}  // namespace VadevFramework
