#include "framework/tables/TDLanguage.h"

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "framework/tables/I18Manager.h"
#include "support/LogCapture.h"
#include "support/PackageFixture.h"

namespace VadevFramework {
namespace {

using Engine::LogType;

const std::string kHeader = "key\ttext\nstring\tstring\nId\tKey\n";

class TDLanguageTest : public NimboTest::PackageFixture {};

TEST_F(TDLanguageTest, GetGivesTheTextOrTheKeyItself) {
    TDLanguageTable::Parse(kHeader + "Hello\tHi there\nTwoLines\tfirst\\nsecond\\\\n\n");
    NimboTest::LogCapture log;
    EXPECT_EQ(TDLanguageTable::Get("Hello"), "Hi there");
    EXPECT_EQ(TDLanguageTable::Get("TwoLines"), "first\nsecond\\\n");
    EXPECT_EQ(TDLanguageTable::Get("Unknown"), "Unknown");
    for (const char* invalid : {"", "-1", "null", "Null", "NULL"})
        EXPECT_EQ(TDLanguageTable::Get(invalid), "") << invalid;
    std::string value = "untouched";
    EXPECT_FALSE(TDLanguageTable::TryGet("Unknown", value));
    EXPECT_EQ(value, "untouched");
    EXPECT_TRUE(TDLanguageTable::TryGet("Hello", value));
    EXPECT_EQ(value, "Hi there");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TDLanguageTest, RowsAreReadByPositionWhateverTheColumns) {
    TDLanguageTable::Parse("k\tt\tnote\nstring\tstring\tstring\nKey\tId\tComment\nA\ta text\tfor translators\nB\n");
    EXPECT_EQ(TDLanguageTable::count(), 2);
    EXPECT_EQ(TDLanguageTable::Get("A"), "a text");
    EXPECT_EQ(TDLanguageTable::Get("B"), "");
    EXPECT_EQ(TDLanguageTable::Get("for translators"), "for translators");
}

TEST_F(TDLanguageTest, AbsentFileEmptiesTheTableWithoutAMessage) {
    TDLanguageTable::Parse(kHeader + "A\ta\n");
    NimboTest::LogCapture log;
    TDLanguageTable::Parse(std::nullopt);
    EXPECT_EQ(TDLanguageTable::count(), 0);
    EXPECT_EQ(TDLanguageTable::Get("A"), "A");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TDLanguageTest, GetFormatFillsPlaceholdersOrLogsAndKeepsTheText) {
    TDLanguageTable::Parse(kHeader + "Count\t{0} of {1}\nBroken\tonly {2}\nPlain\tno holes\nEmpty\t\n");
    EXPECT_EQ(TDLanguageTable::GetFormat("Count", {3, "ten"}), "3 of ten");
    EXPECT_EQ(TDLanguageTable::GetFormat("Plain", {}), "no holes");
    EXPECT_EQ(TDLanguageTable::GetFormat("Empty", {}), "");
    NimboTest::LogCapture log;
    EXPECT_EQ(TDLanguageTable::GetFormat("Broken", {1}), "only {2}");
    EXPECT_EQ(TDLanguageTable::GetFormat("Count", {}), "{0} of {1}");
    EXPECT_EQ(log.Texts(LogType::Error).size(), 2u);
    EXPECT_EQ(
        log.Texts(LogType::Error).front().rfind("## Uni Error ## Cls:TDLanguageTable Func:GetFormat Key:Broken", 0),
        0u);
}

TEST_F(TDLanguageTest, LanguageFileFollowsTheSettledPrefixWhenThePackageHasIt) {
    WritePackageFile("/config/language_ja.txt", kHeader);
    struct Case {
        int lanKey;
        const char* file;
    };
    const Case cases[] = {{22, "language_ja"}, {10, "language"}, {40, "language"}};
    for (const Case& c : cases) {
        Engine::PlayerPrefs::SetInt(I18Manager::LAN_KEY, c.lanKey);
        I18Manager::Instance().Initialized();
        const TDTableMetaData meta = TDLanguageTable::GetLanguageMetaData();
        EXPECT_EQ(meta.tableName, c.file) << c.lanKey;
        EXPECT_EQ(meta.m_OnParse, &TDLanguageTable::Parse);
    }
}

TEST_F(TDLanguageTest, UnknownLanguageValueLeavesNoPrefixAndTheDefaultFile) {
    I18Manager::Instance().SetLang("");
    Engine::PlayerPrefs::SetInt(I18Manager::LAN_KEY, 99);
    I18Manager::Instance().Initialized();
    EXPECT_EQ(I18Manager::Instance().LangugePrefix(), "");
    EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName, "language");
}

TEST_F(TDLanguageTest, DumpLogsEveryKeyLastRowFirst) {
    TDLanguageTable::Parse(kHeader + "A\ta\nB\tb\n");
    NimboTest::LogCapture log;
    TDLanguageTable::DumppAllKey();
    EXPECT_EQ(log.Texts(LogType::Log), (std::vector<std::string>{"B", "A"}));
}

}  // namespace
}  // namespace VadevFramework
