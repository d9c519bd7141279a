#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/tables/TDGuide.h"
#include "framework/tables/TDGuideStep.h"
#include "framework/tables/TDWebFav.h"
#include "framework/tables/TDWebUrl.h"
#include "framework/tables/TableHelper.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::LogType;

const std::string kGuideHeader = "id\ttriggers\tparameters\tneeds\tskips\n"
                                 "int\tstring\tstring\tint\tstring\n"
                                 "Id\tTrigger\tCommonParam\tRequireGuideId\tJumpTrigger\n";

const std::string kStepHeader = "x\tx\tx\tx\tx\tx\tx\n"
                                "int\tint\tstring\tstring\tstring\tint\tbool\n"
                                "Id\tGuideID\tTrigger\tCommand\tCommonParam\tRequireStepId\tKeyFrame\n";

// Restores the development check of table headers after each test.
class TDTableTest : public testing::Test {
protected:
    void TearDown() override { TableHelper::SetFieldCheckEnabled(m_FieldCheck); }
    const bool m_FieldCheck = TableHelper::FieldCheckEnabled();
};

TEST_F(TDTableTest, ParsesRowsByColumnNameInFileOrder) {
    NimboTest::LogCapture log;
    TDGuideTable::Parse(
        "x\tx\tx\nstring\tint\tint\nTrigger\tRequireGuideId\tId\nFirstTrigger\t0\t2\nEmptyTrigger\t2\t1\n");
    EXPECT_EQ(log.Texts(LogType::Log), std::vector<std::string>{"Parse Success TDGuide"});
    ASSERT_EQ(TDGuideTable::count(), 2);
    auto rows = TDGuideTable::dataList();
    EXPECT_EQ(rows[0]->id(), 2);
    EXPECT_EQ(rows[0]->trigger(), "FirstTrigger");
    EXPECT_EQ(rows[1]->requireGuideId(), 2);
    EXPECT_EQ(rows[1]->jumpTrigger(), "");
    EXPECT_EQ(TDGuideTable::GetData(1), rows[1]);
}

TEST_F(TDTableTest, ShortRowsReadTheirMissingCellsAsEmpty) {
    TDGuideStepTable::Parse(kStepHeader + "5\t1\tEmptyTrigger\n6\n");
    ASSERT_EQ(TDGuideStepTable::count(), 2);
    auto five = TDGuideStepTable::GetData(5);
    EXPECT_EQ(five->guideID(), 1);
    EXPECT_EQ(five->trigger(), "EmptyTrigger");
    EXPECT_EQ(five->command(), "");
    EXPECT_FALSE(five->keyFrame());
    EXPECT_EQ(TDGuideStepTable::GetData(6)->guideID(), 0);
}

TEST_F(TDTableTest, LaterRowWithAKnownKeyIsDropped) {
    NimboTest::LogCapture log;
    TDGuideTable::Parse(kGuideHeader + "1\tfirst\n1\tsecond\n");
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"Invaild,  TDGuideTable Id already exists 1"});
    EXPECT_EQ(TDGuideTable::count(), 1);
    EXPECT_EQ(TDGuideTable::GetData(1)->trigger(), "first");
}

TEST_F(TDTableTest, TextKeysAreEscapedInTheirLines) {
    NimboTest::LogCapture log;
    TDWebUrlTable::Parse("x\tx\nstring\tstring\nId\tKey\nA\x1B[2J\tk\nA\x1B[2J\tk\n");
    EXPECT_EQ(TDWebUrlTable::GetData("B\n\xFF"), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error),
              std::vector<std::string>{"Invaild,  TDWebUrlTable Id already exists A\\x1B[2J"});
    EXPECT_EQ(log.Texts(LogType::Warning), std::vector<std::string>{"Can't find key B\\n\\xFF in TDWebUrl"});
}

TEST_F(TDTableTest, MissingKeysAreLoggedAsErrorsForIntKeysAndWarningsForTextKeys) {
    TDGuideStepTable::Parse(kStepHeader);
    TDWebUrlTable::Parse("x\tx\nstring\tstring\nId\tKey\n");
    NimboTest::LogCapture log;
    EXPECT_EQ(TDGuideStepTable::GetData(9), nullptr);
    EXPECT_EQ(TDWebUrlTable::GetData("Help"), nullptr);
    EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"Can't find key 9 in TDGuideStep"});
    EXPECT_EQ(log.Texts(LogType::Warning), std::vector<std::string>{"Can't find key Help in TDWebUrl"});
}

TEST_F(TDTableTest, UnknownColumnsAreSkippedAndReportedByTheDevelopmentCheck) {
    const std::string text = "x\tx\tx\nint\tstring\tstring\nId\tColour\tTrigger\n3\tred\tFirstTrigger\n";
    TableHelper::SetFieldCheckEnabled(true);
    {
        NimboTest::LogCapture log;
        TDGuideTable::Parse(text);
        EXPECT_EQ(log.Texts(LogType::Warning), std::vector<std::string>{"Found a new Field :Colour In GuideTable"});
        EXPECT_EQ(log.Texts(LogType::Error),
                  (std::vector<std::string>{"Field :CommonParam  removed In GuideTable",
                                            "Field :JumpTrigger  removed In GuideTable",
                                            "Field :RequireGuideId  removed In GuideTable"}));
    }
    EXPECT_EQ(TDGuideTable::GetData(3)->trigger(), "FirstTrigger");
    TableHelper::SetFieldCheckEnabled(false);
    NimboTest::LogCapture quiet;
    TDGuideTable::Parse(text);
    EXPECT_EQ(quiet.Lines().size(), 1u);
}

TEST_F(TDTableTest, AbsentOrBrokenFileFailsTheParseAndEmptiesTheTable) {
    TDGuideTable::Parse(kGuideHeader + "1\tx\n");
    EXPECT_THROW(TDGuideTable::Parse(std::nullopt), std::runtime_error);
    EXPECT_EQ(TDGuideTable::count(), 0);
    TDGuideTable::Parse(kGuideHeader + "1\tx\n");
    EXPECT_THROW(TDGuideTable::Parse("only one line\n"), std::runtime_error);
    EXPECT_EQ(TDGuideTable::count(), 0);
}

TEST_F(TDTableTest, AnEmptyFileGivesAnEmptyTable) {
    NimboTest::LogCapture log;
    TDGuideTable::Parse(kGuideHeader + "1\tx\n");
    EXPECT_NO_THROW(TDGuideTable::Parse(std::string()));
    EXPECT_EQ(TDGuideTable::count(), 0);
    EXPECT_TRUE(TDGuideTable::dataList().empty());
    EXPECT_EQ(log.Count("Parse Success TDGuide"), 2u);
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

TEST_F(TDTableTest, ReloadReplacesTheRows) {
    TDWebUrlTable::Parse("x\tx\nstring\tstring\nId\tKey\nHelp\thttps://a\n");
    TDWebUrlTable::Reload("x\tx\nstring\tstring\nId\tKey\nPrivacy\thttps://b\n");
    EXPECT_EQ(TDWebUrlTable::count(), 1);
    EXPECT_EQ(TDWebUrlTable::GetData("Privacy")->key(), "https://b");
}

// A row's texts view the file's text: a row kept across a reload still reads
// them, for a text short enough to live inside its string and a long one.
TEST_F(TDTableTest, ARowKeptAcrossAReloadStillReadsItsTexts) {
    struct Case {
        const char* text;
        const char* key;
    };
    for (const Case& c : {Case{"x\nstring\nId\nA", ""},
                          Case{"x\tx\nstring\tstring\nId\tKey\nA\ta key long enough to live on the heap\n",
                               "a key long enough to live on the heap"}}) {
        TDWebUrlTable::Parse(std::string(c.text));
        const auto kept = TDWebUrlTable::GetData("A");
        ASSERT_NE(kept, nullptr) << c.text;
        TDWebUrlTable::Reload("x\tx\nstring\tstring\nId\tKey\nB\tanother key long enough for the heap\n");
        EXPECT_EQ(kept->id(), "A");
        EXPECT_EQ(kept->key(), c.key);
        const std::string copy = kept->key();
        EXPECT_EQ(copy, c.key);
    }
}

TEST_F(TDTableTest, FindsAGuidesStepsInFileOrder) {
    TDGuideStepTable::Parse(kStepHeader + "10\t1\n11\t2\n12\t1\n13\t1\n20\t3\n");
    std::vector<int> ids;
    for (const auto& step : TDGuideStepTable::GetDataAsGuideID(1)) ids.push_back(step->id());
    EXPECT_EQ(ids, (std::vector<int>{10, 12, 13}));
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(1)->id(), 10);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(1)->id(), 13);
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(3), TDGuideStepTable::GetGuideLastStep(3));
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(9), nullptr);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(9), nullptr);
    EXPECT_TRUE(TDGuideStepTable::GetDataAsGuideID(9).empty());
}

TEST_F(TDTableTest, PicksTheFavouritesOfOneLanguageGroupInFileOrder) {
    TDWebFavTable::Parse("x\tx\tx\tx\tx\nstring\tint\tstring\tstring\tstring\nId\tLanguageEnum\tKey\tIconPath\tUrl\n"
                         "b\t1\tB\t/b.png\thttps://b\na\t0\tA\t/a.png\thttps://a\nc\t1\tC\t/c.png\thttps://c\n");
    std::vector<std::string> english;
    for (const auto& favourite : TDWebFavTable::GetDataByType(1)) english.push_back(favourite->id());
    EXPECT_EQ(english, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(TDWebFavTable::GetData("a")->url(), "https://a");
    EXPECT_EQ(TDWebFavTable::GetData("a")->iconPath(), "/a.png");
    EXPECT_TRUE(TDWebFavTable::GetDataByType(5).empty());
}

}  // namespace
}  // namespace VadevFramework
