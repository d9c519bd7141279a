#include "framework/tables/TableModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/tables/I18Manager.h"
#include "framework/tables/TDGuide.h"
#include "framework/tables/TDGuideStep.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tables/TDWebFav.h"
#include "framework/tables/TDWebUrl.h"
#include "framework/tables/TableConfig.h"
#include "framework/tables/TableHelper.h"
#include "framework/tables/TableManager.h"
#include "framework/tasks/Task.h"
#include "support/LogCapture.h"
#include "support/PackageFixture.h"

namespace VadevFramework {
namespace {

using Engine::LogType;

class TableModuleTest : public NimboTest::PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        TableModule::Reset();
        I18Manager::Instance().SetLang("");
        TableHelper::SetFieldCheckEnabled(false);  // the tables here have only the columns a test needs
    }
    void TearDown() override {
        PackageFixture::TearDown();
        TableModule::Reset();
        TableHelper::SetFieldCheckEnabled(m_FieldCheck);
    }

    void WriteTables() const {
        WritePackageFile("/config/language.txt",
                         TableText({{"k", "t"}, {"string", "string"}, {"Id", "Key"}, {"Hello", "Hello"}}));
        WritePackageFile("/config/language_zh.txt",
                         TableText({{"k", "t"}, {"string", "string"}, {"Id", "Key"}, {"Hello", "你好"}}));
        WritePackageFile("/config/guide.txt",
                         TableText({{"x", "x"}, {"int", "string"}, {"Id", "Trigger"}, {"1", "FirstTrigger"}}));
        WritePackageFile("/config/guide_step.txt",
                         TableText({{"x", "x"}, {"int", "int"}, {"Id", "GuideID"}, {"101", "1"}}));
        WritePackageFile("/config/WebUrl.txt",
                         TableText({{"x", "x"}, {"string", "string"}, {"Id", "Key"}, {"Help", "https://h"}}));
        WritePackageFile("/config/WebFav.txt",
                         TableText({{"x", "x"}, {"string", "int"}, {"Id", "LanguageEnum"}, {"g", "1"}}));
    }

    const bool m_FieldCheck = TableHelper::FieldCheckEnabled();
};

TEST_F(TableModuleTest, ReadsEveryStartUpTableThenRunsTheHandlersOnce) {
    WriteTables();
    std::vector<std::string> calls;
    TableModule::AddReadFinished([&calls] { calls.push_back("voice words"); });
    TableModule::AddReadFinished([&calls] { calls.push_back("second"); });
    NimboTest::LogCapture log;
    TableModule::Initialized();
    RunFramesUntil([] { return TableModule::ReadFinished(); });
    RunFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"voice words", "second"}));
    EXPECT_EQ(log.Texts(LogType::Log), (std::vector<std::string>{"Parse Success TDLanguage", "Parse Success TDGuide",
                                                                 "Parse Success TDGuideStep", "Parse Success TDWebUrl",
                                                                 "Parse Success TDWebFav"}));
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
    EXPECT_EQ(TDLanguageTable::Get("Hello"), "Hello");
    EXPECT_EQ(TDGuideTable::GetData(1)->trigger(), "FirstTrigger");
    EXPECT_EQ(TDGuideStepTable::GetData(101)->guideID(), 1);
    EXPECT_EQ(TDWebUrlTable::GetData("Help")->key(), "https://h");
    EXPECT_EQ(TDWebFavTable::GetDataByType(1).size(), 1u);

    TableModule::AddReadFinished([&calls] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(TableModuleTest, LanguageTableIsTheOneOfTheSettledPrefix) {
    WriteTables();
    I18Manager::Instance().SetLang("zh_Hans");
    TableModule::Initialized();
    EXPECT_EQ(TableConfig::preLoadTableArray.front().tableName, "language_zh");
    RunFramesUntil([] { return TableModule::ReadFinished(); });
    EXPECT_EQ(TDLanguageTable::Get("Hello"), "你好");
}

TEST_F(TableModuleTest, StartUpFinishesWithoutAnyTableFile) {
    TDGuideTable::Parse(TableText({{"x"}, {"int"}, {"Id"}, {"1"}}));
    bool finished = false;
    TableModule::AddReadFinished([&finished] { finished = true; });
    NimboTest::LogCapture log;
    TableModule::Initialized();
    RunFramesUntil([&finished] { return finished; });
    EXPECT_EQ(TDGuideTable::count(), 0);
    EXPECT_EQ(TDLanguageTable::count(), 0);
    EXPECT_TRUE(log.Contains("Parse table error TDguide"));
    EXPECT_TRUE(log.Contains("Parse table error TDWebFav"));
    EXPECT_FALSE(log.Contains("Parse table error TDlanguage"));
    EXPECT_EQ(log.Texts(LogType::Error).size(), 8u);
}

TEST_F(TableModuleTest, BrokenTableIsLoggedAndTheOthersAreRead) {
    WriteTables();
    WritePackageFile("/config/guide_step.txt", "only a title line without its type and name rows\n");
    NimboTest::LogCapture log;
    TableModule::Initialized();
    RunFramesUntil([] { return TableModule::ReadFinished(); });
    EXPECT_EQ(log.Texts(LogType::Error).front(), "Parse table error TDguide_step");
    EXPECT_EQ(log.Texts(LogType::Error).size(), 2u);
    EXPECT_EQ(TDGuideStepTable::count(), 0);
    EXPECT_EQ(TDWebFavTable::count(), 1);
}

TEST_F(TableModuleTest, ReadAllReportsProgressAndLoadingUntilItsCallback) {
    WriteTables();
    auto& manager = TableManager::Instance();
    bool finished = false;
    bool loadingAtFinish = true;
    Task::CreateTask(manager.ReadAll({TDWebUrlTable::metaData(), TDWebFavTable::metaData()}, [&] {
        finished = true;
        loadingAtFinish = manager.IsLoading();
    }));
    EXPECT_TRUE(manager.IsLoading() || finished);
    RunFramesUntil([&finished] { return finished; });
    EXPECT_FALSE(loadingAtFinish);
    EXPECT_GE(manager.TableReadProgress(), 0.0f);
    EXPECT_LE(manager.TableReadProgress(), 1.0f);
    EXPECT_EQ(TDWebUrlTable::count(), 1);
}

}  // namespace
}  // namespace VadevFramework
