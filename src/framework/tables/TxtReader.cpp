/*
 * Splits a table text in one pass into a flat list of cells, each an offset and a length, and a
 * list of lines, each a range of that cell list. Tabs push cells as they are met, and EndLine
 * pushes a line's last cell and then records the line. Lookups by name turn the name into a column
 * index and go through GetField, so an unknown row or name ends as an empty text.
 */
#include "framework/tables/TxtReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "framework/util/Helper.h"

namespace VadevFramework {
namespace {

constexpr size_t kSampleBytes = 64 * 1024;
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;

// 0x80 in every byte of `word` that equals `byte`, 0 in the others.
std::uint64_t BytesEqual(std::uint64_t word, char byte) {
    // Equal bytes become 0 in x. Adding 0x7F to the low seven bits sets the top bit of a nonzero
    // byte without carrying into the next one (at most 0x7F + 0x7F = 0xFE). Looking for a tab
    // (0x09), a tab gives 0, then 0x7F, inverted 0x80; a line feed (0x0A) gives 3, then 0x82,
    // filled to 0xFF, inverted 0.
    const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(byte));
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// How many bytes of a BytesEqual mask are marked (without a popcount instruction).
size_t CountMarked(std::uint64_t marked) { return static_cast<size_t>(((marked >> 7) * kOnes) >> 56); }

std::uint64_t Load(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    // Puts the first text byte lowest on every platform; the scan derives a separator's position
    // from its lowest marked bit.
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

}  // namespace

void TxtReader::ParseData(std::string fileData, int colNameLine) {
    // Offsets and cell counts are kept in 32 bits, and a text has at most one cell more than it
    // has bytes. Thrown before anything is changed, so the reader keeps its earlier table.
    if (fileData.size() >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("table text of " + std::to_string(fileData.size()) + " bytes is too long");
    m_FileData = std::make_shared<const std::string>(std::move(fileData));
    m_ColCount = 0;
    m_ColName.clear();
    _lines.clear();
    m_Cells.clear();

    // Tabs and line feeds are found eight bytes at a time. The cell list is
    // sized from the separators of the text's first 64 KiB, scaled to the
    // whole (exact for a shorter text), so that it is seldom grown and the
    // text is read once, not twice.
    const char* text = m_FileData->data();
    const size_t size = m_FileData->size();
    const size_t words = size / 8 * 8;
    const size_t sampled = std::min(words, kSampleBytes);
    size_t separators = 0;
    for (size_t at = 0; at < sampled; at += 8) {
        const std::uint64_t word = Load(text + at);
        separators += CountMarked(BytesEqual(word, '\t') | BytesEqual(word, '\n'));
    }
    // Also taken by texts under eight bytes, where sampled is 0 and the division below must not be
    // reached.
    if (sampled == words) {
        for (size_t at = words; at < size; ++at) separators += text[at] == '\t' || text[at] == '\n';
    } else {
        // Whole multiples and remainder are scaled apart to keep the products small, with a
        // sixteenth as margin. 1000 separators in the sample of a 160 KiB text give 2000 + 500 +
        // 62 = 2562.
        separators =
            std::min(size, separators * (size / sampled) + separators * (size % sampled) / sampled + separators / 16);
    }
    m_Cells.reserve(separators + 1);

    size_t cell = 0;
    auto separator = [&](size_t at) {
        if (text[at] == '\t') {
            m_Cells.push_back({static_cast<std::uint32_t>(cell), static_cast<std::uint32_t>(at - cell)});
        } else {
            EndLine(cell, at);
        }
        cell = at + 1;
    };
    for (size_t at = 0; at < words; at += 8) {
        const std::uint64_t word = Load(text + at);
        // Clearing the lowest mark each time visits separators in text order. A mark is the top
        // bit of its byte: for the third byte that is bit 23, and 23 / 8 = 2.
        for (std::uint64_t found = BytesEqual(word, '\t') | BytesEqual(word, '\n'); found; found &= found - 1)
            separator(at + static_cast<size_t>(std::countr_zero(found)) / 8);
    }
    for (size_t at = words; at < size; ++at)
        if (text[at] == '\t' || text[at] == '\n') separator(at);
    // The second test catches a text that ends in a tab: "a", tab, "b", tab leaves no bytes over,
    // yet its line is still open and gets a third, empty cell.
    if (cell < size || m_Cells.size() > CellsOfClosedLines()) EndLine(cell, size);  // a last line without a line feed

    if (!_lines.empty()) m_ColCount = static_cast<int>(_lines.front().cellCount);
    m_ColName.reserve(static_cast<size_t>(m_ColCount));
    // A name line that is short or outside the text yields empty names, so there is one entry per
    // column in any case.
    for (int column = 0; column < m_ColCount; ++column) m_ColName.push_back(GetField(colNameLine, column));
}

void TxtReader::EndLine(size_t cell, size_t end) {
    // The length test keeps an empty cell from looking at the byte before it, which belongs to
    // another cell or lies before the text.
    if (end > cell && (*m_FileData)[end - 1] == '\r') --end;
    // This line's tabs have already pushed their cells, so it starts where the last closed line
    // stopped: after a line {0, 3} the next one begins at cell 3. A blank line still has one empty
    // cell.
    const std::uint32_t first = CellsOfClosedLines();
    m_Cells.push_back({static_cast<std::uint32_t>(cell), static_cast<std::uint32_t>(end - cell)});
    _lines.push_back({first, static_cast<std::uint32_t>(m_Cells.size()) - first});
}

std::uint32_t TxtReader::CellsOfClosedLines() const {
    return _lines.empty() ? 0 : _lines.back().firstCell + _lines.back().cellCount;
}

std::vector<std::string_view> TxtReader::GetARow(int row) const {
    std::vector<std::string_view> cells;
    if (row < 0 || row >= GetRows()) return cells;
    const LineData& line = _lines[static_cast<size_t>(row)];
    cells.reserve(line.cellCount);
    for (std::uint32_t i = 0; i < line.cellCount; ++i) cells.push_back(View(m_Cells[line.firstCell + i]));
    return cells;
}

int TxtReader::GetColIndex(std::string_view colName) const {
    for (size_t i = 0; i < m_ColName.size(); ++i)
        if (m_ColName[i] == colName) return static_cast<int>(i);
    return -1;
}

std::string_view TxtReader::GetData(int row, std::string_view colName) const {
    return GetField(row, GetColIndex(colName));
}

// A missing row, column or cell reaches the conversion as the same empty text as a blank cell, so
// the result cannot tell them apart.
int TxtReader::ReadInt(int row, std::string_view colName) const { return Helper::String2Int(GetData(row, colName)); }

float TxtReader::ReadFloat(int row, std::string_view colName) const {
    return Helper::String2Float(GetData(row, colName));
}

bool TxtReader::ReadBool(int row, std::string_view colName) const { return Helper::String2Bool(GetData(row, colName)); }

}  // namespace VadevFramework
