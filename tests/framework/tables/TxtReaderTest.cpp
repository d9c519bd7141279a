#include "framework/tables/TxtReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VadevFramework {
namespace {

using Cells = std::vector<std::string_view>;

// The cells are string_views, which own no text, so the result must be used while the text behind
// it still lives.
std::vector<Cells> AllLines(const TxtReader& reader) {
    std::vector<Cells> lines;
    for (int row = 0; row < reader.GetRows(); ++row) lines.push_back(reader.GetARow(row));
    return lines;
}

TEST(TxtReader, SplitsLinesAtLineFeedsAndCellsAtTabs) {
    TxtReader reader;
    // Two tabs in a row give an empty cell, and the empty line before the last feed counts as a
    // line with one empty cell. The final feed starts no further line.
    reader.ParseData("note\t\tthird\nint\tstring\tbool\nId\tName\tOn\n1\t\tyes\n\n", 2);
    EXPECT_EQ(reader.GetCols(), 3);
    EXPECT_EQ(reader.GetColName(), (Cells{"Id", "Name", "On"}));
    EXPECT_EQ(AllLines(reader),
              (std::vector<Cells>{
                  {"note", "", "third"}, {"int", "string", "bool"}, {"Id", "Name", "On"}, {"1", "", "yes"}, {""}}));
}

TEST(TxtReader, LineEndsDoNotChangeTheCells) {
    const std::string lf = "a\tb\nc\td\n";
    const std::string cases[] = {"a\tb\r\nc\td\r\n", "a\tb\nc\td", "a\tb\r\nc\td\r"};
    TxtReader expected;
    expected.ParseData(lf, 0);
    for (const std::string& text : cases) {
        TxtReader reader;
        reader.ParseData(text, 0);
        EXPECT_EQ(AllLines(reader), AllLines(expected)) << text;
    }
}

TEST(TxtReader, ATextLongerThanItsSampleReadsWholeWhereverItsCellsCrowd) {
    // Long cells first, then many short ones: more cells than the start of the text suggests.
    std::string text = std::string(70000, 'a') + "\tb\n";
    for (int i = 0; i < 20000; ++i) text += "1\t2\t3\n";
    // No feed follows, yet this counts as a line of its own: 1 + 20000 + 1 = 20002 rows, the last
    // with index 20001.
    text += "last";
    TxtReader reader;
    reader.ParseData(text, 0);
    ASSERT_EQ(reader.GetRows(), 20002);
    EXPECT_EQ(reader.GetField(0, 0).size(), 70000u);
    EXPECT_EQ(reader.GetField(0, 1), "b");
    EXPECT_EQ(reader.GetARow(12345), (Cells{"1", "2", "3"}));
    EXPECT_EQ(reader.GetARow(20001), (Cells{"last"}));
}

TEST(TxtReader, KeepsACarriageReturnInsideALine) {
    TxtReader reader;
    reader.ParseData("a\rb\tc\n", 0);
    EXPECT_EQ(reader.GetField(0, 0), "a\rb");
}

TEST(TxtReader, MissingRowsColumnsAndCellsReadAsEmpty) {
    TxtReader reader;
    reader.ParseData("x\tx\tx\nint\tint\tstring\nId\tCount\tName\n7\n", 2);
    EXPECT_EQ(reader.GetData(3, "Id"), "7");
    EXPECT_EQ(reader.GetData(3, "Name"), "");
    EXPECT_EQ(reader.ReadInt(3, "Count"), 0);
    EXPECT_EQ(reader.GetData(9, "Id"), "");
    EXPECT_EQ(reader.GetData(3, "Other"), "");
    EXPECT_EQ(reader.GetColIndex("Other"), -1);
    EXPECT_EQ(reader.GetField(-1, 0), "");
    EXPECT_EQ(reader.GetField(0, -1), "");
}

TEST(TxtReader, ColumnsAreNamedOnlyUpToTheFirstLinesCount) {
    TxtReader reader;
    // The first line has two cells, so Extra gets no name. The name A occurs twice and resolves to
    // the first, index 0, whose cell reads 1 and not 2.
    reader.ParseData("x\tx\nint\tint\tint\nA\tA\tExtra\n1\t2\t3\n", 2);
    EXPECT_EQ(reader.GetColName(), (Cells{"A", "A"}));
    EXPECT_EQ(reader.GetColIndex("A"), 0);
    EXPECT_EQ(reader.ReadInt(3, "A"), 1);
    EXPECT_EQ(reader.GetColIndex("Extra"), -1);
}

TEST(TxtReader, ReadsTypedCells) {
    TxtReader reader;
    reader.ParseData("x\tx\tx\nint\tfloat\tbool\nI\tF\tB\n -12 \t2.5\tTRUE\n", 2);
    EXPECT_EQ(reader.ReadInt(3, "I"), -12);
    EXPECT_FLOAT_EQ(reader.ReadFloat(3, "F"), 2.5f);
    EXPECT_TRUE(reader.ReadBool(3, "B"));
    EXPECT_EQ(reader.ReadString(3, "I"), " -12 ");
}

// The plain reading of the format, one character at a time.
std::vector<std::vector<std::string>> ReferenceSplit(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> cells(1);
    for (char c : text) {
        if (c == '\t') {
            cells.emplace_back();
        } else if (c == '\n') {
            // One carriage return directly before the feed belongs to the line end; one further
            // back stays in the cell.
            if (!cells.back().empty() && cells.back().back() == '\r') cells.back().pop_back();
            lines.push_back(std::move(cells));
            // A moved-from vector has no promised content, so the one empty cell that cells.back()
            // relies on is put back.
            cells.assign(1, "");
        } else {
            cells.back() += c;
        }
    }
    // After a final feed only one empty cell is left and adds no line; a tab or any other
    // character since then does.
    if (cells.size() > 1 || !cells.back().empty()) {
        if (!cells.back().empty() && cells.back().back() == '\r') cells.back().pop_back();
        lines.push_back(std::move(cells));
    }
    return lines;
}

TEST(TxtReader, SplitsLikeTheCharacterByCharacterReadingAtEveryOffset) {
    const char alphabet[] = {'a', 'b', '\t', '\n', '\r', 'x', '\t', 'y'};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::string text;
        unsigned state = seed;
        for (unsigned i = 0; i < seed * 3; ++i) {
            // Unsigned overflow wraps, so a seed repeats its text. Seed 1 gives 3 characters and
            // seed 40 gives 120.
            state = state * 1103515245u + 12345u;
            text += alphabet[(state >> 16) % sizeof alphabet];
        }
        TxtReader reader;
        reader.ParseData(text, 0);
        std::vector<std::vector<std::string>> lines;
        for (const Cells& line : AllLines(reader)) lines.emplace_back(line.begin(), line.end());
        EXPECT_EQ(lines, ReferenceSplit(text)) << seed;
    }
}

TEST(TxtReader, EmptyTextHasNoLines) {
    TxtReader reader;
    reader.ParseData("", 2);
    EXPECT_EQ(reader.GetRows(), 0);
    EXPECT_EQ(reader.GetCols(), 0);
    EXPECT_TRUE(reader.GetColName().empty());
}

}  // namespace
}  // namespace VadevFramework
