#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Application.h"
#include "framework/files/AppConfig.h"
#include "framework/files/EngineDir.h"
#include "framework/files/FileManager.h"
#include "framework/tables/TDGuide.h"
#include "framework/tables/TDGuideStep.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tables/TDWebFav.h"
#include "framework/tables/TDWebUrl.h"
#include "framework/tables/TableHelper.h"
#include "framework/util/Helper.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::LogType;

// The tables and resources under assets/, as the program ships them.
class ShippedTablesTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetStreamingAssetsPath(NIMBO_ASSETS_DIR);
        TableHelper::SetFieldCheckEnabled(true);
    }
    void TearDown() override {
        Engine::Application::SetStreamingAssetsPath(m_Previous);
        TableHelper::SetFieldCheckEnabled(m_FieldCheck);
    }

    static FileBytes Read(const std::string& table) {
        return FileManager::Instance().ReadSync(TableHelper::GetTableFilePath(table));
    }

    // The keys of one language file.
    static std::set<std::string> LanguageKeys(const std::string& table) {
        TDLanguageTable::Parse(Read(table));
        std::set<std::string> keys;
        for (const auto& row : TDLanguageTable::dataList()) keys.insert(row->id());
        return keys;
    }

    const std::string m_Previous = Engine::Application::streamingAssetsPath();
    const bool m_FieldCheck = TableHelper::FieldCheckEnabled();
};

TEST_F(ShippedTablesTest, EveryTableParsesCleanly) {
    NimboTest::LogCapture log;
    TDLanguageTable::Parse(Read("language"));
    TDLanguageTable::Parse(Read("language_zh"));
    TDGuideTable::Parse(Read("guide"));
    TDGuideStepTable::Parse(Read("guide_step"));
    TDWebUrlTable::Parse(Read("WebUrl"));
    TDWebFavTable::Parse(Read("WebFav"));
    EXPECT_EQ(log.Texts(LogType::Log).size(), 6u);
    EXPECT_TRUE(log.Texts(LogType::Warning).empty());
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
    EXPECT_GT(TDGuideTable::count(), 0);
    EXPECT_GT(TDGuideStepTable::count(), 0);
    EXPECT_FALSE(TDWebFavTable::GetDataByType(0).empty());
    EXPECT_FALSE(TDWebFavTable::GetDataByType(1).empty());
}

TEST_F(ShippedTablesTest, BothLanguagesHaveEveryKeyTheShellNames) {
    const std::set<std::string> english = LanguageKeys("language");
    EXPECT_EQ(LanguageKeys("language_zh"), english);
    std::set<std::string> named = {"LanguageEnum",    "CultureInfo",       "VolumeUpVoice",
                                   "VolumeDownVoice", "MuteVoice",         "UnmuteVoice",
                                   "ScreenshotVoice", "ScreenRecordVoice", "DefinitionVoice"};
    TDGuideStepTable::Parse(Read("guide_step"));
    for (const auto& step : TDGuideStepTable::dataList())
        if (Helper::IsConfigStringValid(step->commonParam())) named.insert(step->commonParam());
    for (const std::string& key : named) EXPECT_TRUE(english.count(key)) << key;
}

TEST_F(ShippedTablesTest, LanguageEnumTellsChineseFromEnglish) {
    TDLanguageTable::Parse(Read("language_zh"));
    EXPECT_EQ(TDLanguageTable::Get("LanguageEnum"), "0");
    TDLanguageTable::Parse(Read("language"));
    EXPECT_EQ(TDLanguageTable::Get("LanguageEnum"), "1");
}

TEST_F(ShippedTablesTest, AppConfigTurnsTheGuideOn) {
    NimboTest::LogCapture log;
    const AppConfig config = AppConfig::Load();
    EXPECT_TRUE(config.IsGuideActive());
    EXPECT_FALSE(config.IsNetWorkDebug());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace VadevFramework
