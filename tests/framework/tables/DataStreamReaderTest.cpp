#include "framework/tables/DataStreamReader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::LogType;
using FieldType = DataStreamReader::FieldType;

TEST(DataStreamReader, WalksEachRowsColumnsThenMovesToTheNextRow) {
    DataStreamReader reader("x\tx\nint\tstring\nId\tName\n1\tone\n2\ttwo\n");
    EXPECT_EQ(reader.GetRowCount(), 2);
    std::vector<std::string> read;
    for (int row = 0; row < reader.GetRowCount(); ++row) {
        EXPECT_EQ(reader.MoreFieldOnRow(), 0);
        read.push_back(std::to_string(reader.ReadInt()));
        EXPECT_EQ(reader.MoreFieldOnRow(), 1);
        read.push_back(reader.ReadString());
        EXPECT_EQ(reader.MoreFieldOnRow(), -1);
    }
    EXPECT_EQ(read, (std::vector<std::string>{"1", "one", "2", "two"}));
}

TEST(DataStreamReader, ConvertsCellsByTheTypeTheRowAsksFor) {
    struct Case {
        const char* cell;
        int asInt;
        bool asBool;
        float asFloat;
    };
    const Case cases[] = {
        {"abc", 0, false, 0}, {"2", 2, true, 2},      {"0", 0, false, 0},    {"TRUE", 0, true, 0},
        {"yes", 0, false, 0}, {" 42 ", 42, true, 42}, {"-3", -3, false, -3}, {"1.5", 0, false, 1.5f},
        {"", 0, false, 0},    {"false", 0, false, 0},
    };
    for (const Case& c : cases) {
        DataStreamReader reader(std::string("x\tx\tx\nint\tbool\tfloat\nI\tB\tF\n") + c.cell + "\t" + c.cell + "\t" +
                                c.cell + "\n");
        reader.MoreFieldOnRow();
        EXPECT_EQ(reader.ReadInt(), c.asInt) << c.cell;
        EXPECT_EQ(reader.ReadBool(), c.asBool) << c.cell;
        EXPECT_FLOAT_EQ(reader.ReadFloat(), c.asFloat) << c.cell;
    }
}

TEST(DataStreamReader, ColumnsOfTheSameNameBothReadTheFirst) {
    DataStreamReader reader("x\tx\nstring\tstring\nA\tA\nfirst\tsecond\n");
    reader.MoreFieldOnRow();
    EXPECT_EQ(reader.ReadString(), "first");
    EXPECT_EQ(reader.ReadString(), "first");
}

TEST(DataStreamReader, ReadCellReadsByPositionWhateverTheName) {
    DataStreamReader reader("x\tx\nstring\tstring\nA\tA\nfirst\tsecond\n");
    reader.MoreFieldOnRow();
    reader.SkipField();
    EXPECT_EQ(reader.ReadCell(), "second");
}

TEST(DataStreamReader, RecordsTheTypeRow) {
    DataStreamReader reader("x\tx\tx\tx\tx\nint\tfloat\tstring\tbool\tdate\nA\tB\tC\tD\tE\n");
    EXPECT_EQ(reader.fieldTypes(), (std::vector<FieldType>{FieldType::Int, FieldType::Float, FieldType::String,
                                                           FieldType::Bool, FieldType::Unkown}));
    EXPECT_EQ(reader.GetRowCount(), 0);
}

TEST(DataStreamReader, UnknownTypeWordsAreWarnedAboutEscaped) {
    NimboTest::LogCapture log;
    DataStreamReader reader("x\tx\tx\nint\tdate\t\x1B[2J\nA\tB\tC\xFF\n");
    EXPECT_EQ(log.Texts(LogType::Warning), (std::vector<std::string>{"Unknown field type :date of Field :B",
                                                                     "Unknown field type :\\x1B[2J of Field :C\\xFF"}));
}

TEST(DataStreamReader, TextWithoutTheThreeHeaderRowsIsNotATable) {
    for (const char* text : {"", "x\n", "x\nint\n"}) EXPECT_THROW(DataStreamReader{text}, std::runtime_error) << text;
}

TEST(DataStreamReader, MapsFileColumnsToFieldsAndReportsTheDifferences) {
    DataStreamReader reader("x\tx\tx\nint\tint\tint\nId\tNew\tCount\n");
    const FieldHeadIndex fields = {{"Id", 0}, {"Count", 1}, {"Gone", 2}};
    EXPECT_EQ(reader.GetFieldIndex(fields), (std::vector<int>{0, -1, 1}));
    NimboTest::LogCapture log;
    reader.CheckFieldMatch(fields, "GuideTable");
    EXPECT_EQ(log.Texts(LogType::Warning), std::vector<std::string>{"Found a new Field :New In GuideTable"});
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"Field :Gone  removed In GuideTable"});
}

TEST(DataStreamReader, NewFieldNamesAreEscapedInTheirWarning) {
    DataStreamReader reader("x\tx\nint\tint\nId\tN\x1B]0;\xC3\n");
    NimboTest::LogCapture log;
    reader.CheckFieldMatch({{"Id", 0}}, "GuideTable");
    EXPECT_EQ(log.Texts(LogType::Warning), std::vector<std::string>{"Found a new Field :N\\x1B]0;\\xC3 In GuideTable"});
}

}  // namespace
}  // namespace VadevFramework
