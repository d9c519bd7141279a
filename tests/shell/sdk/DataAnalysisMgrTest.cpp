/*
 * Checks how DataAnalysisMgr counts starts, days since install and online minutes in PlayerPrefs,
 * and how its reports reach the analytics SDK through an adapter chosen by SDKConfig. The fixture
 * puts a config asset and a recording SDK in place; StartOn then plays one start on a given date,
 * and the cases read the counters back by key. The manager is a singleton, and StartOn resets the
 * frame loop and the loaded config but not the preferences, so repeated StartOn calls in one case
 * act as later starts of the same install.
 */
#include "shell/sdk/DataAnalysisMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "platform/analytics/UsageAnalyticsSdkRecorder.h"
#include "shell/android/AndroidShellFixture.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace VadevFramework::SDKAdapter {
namespace {

using Engine::PlayerPrefs;
using Record = Platform::UsageAnalyticsSdkRecorder::Record;

class DataAnalysisMgrTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NimboTest::ResetAndroidGateways();
        PlayerPrefs::DeleteAll();
        m_Config = std::make_shared<SDKConfig>();
        // The blanks around the key are there for the sign-in case, which expects the SDK to be
        // started with "key-123".
        m_Config->dataAnalysis.usageAnalyticsConfig.androidAppKey = " \tkey-123 \n";
        Engine::Resources::Add("SDKConfig", m_Config);
        m_Sdk = std::make_shared<Platform::UsageAnalyticsSdkRecorder>();
        // The fixture keeps its own pointer to the installed recorder, so a case can still read
        // the records after another SDK, or none, is installed.
        Platform::UsageAnalyticsSdk::Install(m_Sdk);
    }

    void TearDown() override {
        NimboTest::ResetAndroidGateways();
        PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }

    // One start of the shell on `today`: a fresh engine, Init, then the
    // 15 seconds after which the start is counted.
    void StartOn(CalendarDate today) {
        Engine::FrameLoop::Reset();
        SDKConfig::Reset();
        // The date must be in place before Init, so that nothing in this start is counted against
        // the day of an earlier one.
        DataAnalysisMgr::Instance().SetToday([today] { return today; });
        DataAnalysisMgr::Instance().Init();
        // 16 frames of one second pass the 15-second mark with one to spare, yet stay short of the
        // first half-minute tick of the online timer, so a start adds no minutes.
        RunFrames(16, 1.0f);
    }

    // The default of -100 is a value no counter reaches, which keeps a key that was never written
    // apart from one that holds 0.
    static int Int(const std::string& key) { return PlayerPrefs::GetInt(key, -100); }

    std::shared_ptr<SDKConfig> m_Config;
    std::shared_ptr<Platform::UsageAnalyticsSdkRecorder> m_Sdk;
};

TEST_F(DataAnalysisMgrTest, TheFirstStartWritesTheInstallDateAndCountsDayZero) {
    StartOn({2025, 3, 7});
    // Month and day are written without leading zeros, the same M/d/yyyy form that is read back on
    // later starts.
    EXPECT_EQ(PlayerPrefs::GetString("key_installtime1215"), "3/7/2025");
    EXPECT_EQ(DataAnalysisMgr::Instance().InstallDays(), 0);
    EXPECT_EQ(Int("Retain"), 0);
    EXPECT_EQ(Int("RetainDailyRetain_0"), 0);
    EXPECT_EQ(Int("w_first_install"), 1);
    // This key counts starts and so begins at 1, while Log__Daily_Times5 counts the repeats within
    // a day and begins at 0.
    EXPECT_EQ(Int("Login_Count_InDay5"), 1);
    EXPECT_EQ(Int("Log__Daily_Times5"), 0);
    EXPECT_EQ(Int("Login_Daily_Count5"), 0);
    EXPECT_EQ(Int("Login_Daily_Times10"), 0);
}

TEST_F(DataAnalysisMgrTest, LaterStartsCountByDay) {
    StartOn({2025, 3, 7});
    StartOn({2025, 3, 7});
    EXPECT_EQ(Int("Login_Count_InDay5"), 2);
    EXPECT_EQ(Int("Log__Daily_Times5"), 1) << "the second start today";

    // Seven minutes left over from the earlier day, so that the 0 expected below can only come
    // from the reset on a new day.
    PlayerPrefs::SetInt("Login_Daily_Times", 7);
    StartOn({2025, 3, 9});
    EXPECT_EQ(DataAnalysisMgr::Instance().InstallDays(), 2);
    EXPECT_EQ(Int("Retain"), 2);
    EXPECT_EQ(Int("RetainDailyRetain_2"), 2);
    EXPECT_EQ(Int("Log__Daily_Times5"), 0) << "a new day starts the count again";
    EXPECT_EQ(Int("Login_Daily_Count5"), 2);
    EXPECT_EQ(Int("Login_Daily_Times"), 0) << "and the online minutes";
    EXPECT_EQ(Int("Login_Daily_Times10"), 2);
    // Unlike the daily counters, this one runs on across days: two starts on day 0 and one on day
    // 2 make 3.
    EXPECT_EQ(Int("Login_Count_InDay5"), 3);
}

TEST_F(DataAnalysisMgrTest, DaysAreCalendarDaysAndAreCappedAt30ForTheDailyFamily) {
    struct Case {
        std::string installed;
        CalendarDate today;
        int days;
    };
    // The days are the difference of the two dates. 12/20 to 1/2 is 11 days to the end of December
    // plus 2, so 13. 2/28/2024 to 3/1/2024 is 2 because of February 29. Five years from 3/1/2020
    // are 5 * 365 = 1825 plus the one leap day of 2024, so 1826. The 40-day row must stay last,
    // since the checks after the loop read what it left.
    const Case
        cases
            [] =
                {
                    {"12/20/2024", {2025, 1, 2}, 13},
                    {"12/31/2024", {2025, 1, 1}, 1},  // the last day of a leap year and the next are two days
                    {"12/31/2024", {2025, 1, 2}, 2},
                    {"2/28/2024", {2024, 3, 1}, 2},
                    {"1/1/2025", {2025, 12, 31}, 364},
                    {"3/1/2020", {2025, 3, 1}, 1826},
                    {"3/7/2025", {2025, 4, 16}, 40},
                };
    for (const Case& c : cases) {
        // Without this the counters of the earlier rows would add up, and the checks after the
        // loop could not expect 1.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("key_installtime1215", c.installed);
        StartOn(c.today);
        EXPECT_EQ(DataAnalysisMgr::Instance().InstallDays(), c.days) << c.installed;
    }
    // Only the number in the key is capped; the value stored under it is still the real 40 days.
    EXPECT_EQ(Int("RetainDailyRetain_30"), 40) << "from day 30 on, one key";
    EXPECT_EQ(Int("RetainDailyRetain_40"), -100);
    EXPECT_EQ(Int("Login_Count_OutDay7"), 1);
    EXPECT_EQ(Int("Login_Count_InDay5"), 1) << "after day 5 the count is only marked";
}

TEST_F(DataAnalysisMgrTest, AnUnreadableInstallDateCountsFromTheFirstOfJanuary) {
    NimboTest::LogCapture log;
    PlayerPrefs::SetString("key_installtime1215", "2025-03-07");
    StartOn({2025, 3, 7});
    EXPECT_TRUE(log.Contains("The install date under key_installtime1215 is not a date of the form M/d/yyyy."));
    // January 1 to March 1, 2025 is 31 + 28 = 59 days, and 6 more lead to March 7, which gives 65.
    EXPECT_EQ(DataAnalysisMgr::Instance().InstallDays(), 65);
}

TEST_F(DataAnalysisMgrTest, OnlineMinutesAreCountedEveryMinuteForAnHour) {
    StartOn({2025, 3, 7});
    RunFrames(4, 31.0f);  // ticks 1 to 4 (one per frame of 31 s): two minutes
    // Two ticks make one minute, so four ticks store 2 in the daily total and mark one key for
    // each minute reached.
    EXPECT_EQ(Int("Login_Daily_Times"), 2);
    EXPECT_EQ(Int("life_time_minute_1"), 1);
    EXPECT_EQ(Int("life_time_minute_2"), 1);
    EXPECT_EQ(Int("life_time_minute_3"), -100);

    // 4 + 115 = 119 ticks, one short of the end, so the timer must still be running here.
    RunFrames(115, 31.0f);
    EXPECT_TRUE(DataAnalysisMgr::Instance().IsOnlineTimerRunning());
    RunFrames(1, 31.0f);  // the 120th tick ends the timer
    EXPECT_FALSE(DataAnalysisMgr::Instance().IsOnlineTimerRunning());
    // Frames after the end must change nothing: 120 ticks are 60 minutes, and the total stays
    // there.
    RunFrames(10, 31.0f);
    EXPECT_EQ(Int("Login_Daily_Times"), 60);
    EXPECT_EQ(Int("life_time_minute_60"), 1);
    // The keys are numbered by minute and not by tick, so the 120th tick writes minute 60.
    EXPECT_EQ(Int("life_time_minute_120"), -100);
}

TEST_F(DataAnalysisMgrTest, QuittingStopsTheOnlineTimer) {
    StartOn({2025, 3, 7});
    EXPECT_TRUE(DataAnalysisMgr::Instance().IsOnlineTimerRunning());
    // The timer has to stop within the quit call itself, as no frame is run before the check.
    Engine::FrameLoop::SendApplicationQuit();
    EXPECT_FALSE(DataAnalysisMgr::Instance().IsOnlineTimerRunning());
}

TEST_F(DataAnalysisMgrTest, TheAdapterIsRegisteredAsTheConfigurationSays) {
    struct Case {
        std::function<void(SDKConfig&)> configure;
        bool withAsset;
        size_t adapters;
        std::string logLine;
    };
    const std::string name = "VadevFramework.SDKAdapter.UsageAnalyticsAdapter";
    const Case cases[] = {
        {[](SDKConfig&) {}, true, 1, "Success Register DataAnalysisAdapter:" + name},
        {[](SDKConfig& c) { c.dataAnalysis.isEnable = false; }, true, 0, "DataAnalysis System Is Not Enable."},
        {[](SDKConfig& c) { c.dataAnalysis.usageAnalyticsConfig.isEnable = false; }, true, 0, "Init[DataAnalysisMgr]"},
        {[](SDKConfig&) {}, false, 0, "Not Find SDK Config, Will Use Default App Config."},
    };
    for (const Case& c : cases) {
        Engine::FrameLoop::Reset();
        SDKConfig::Reset();
        // Each row changes its own copy, so a switch turned off in one row does not carry over
        // into the next.
        auto config = std::make_shared<SDKConfig>(*m_Config);
        c.configure(*config);
        // SetUp has already added an asset; it has to go, or the row without one would still find
        // it.
        Engine::Resources::Reset();
        if (c.withAsset) Engine::Resources::Add("SDKConfig", config);
        NimboTest::TempFolder noPackage;  // nor the shipped text
        const std::string streaming = Engine::Application::streamingAssetsPath();
        // With no asset the configuration would be read from the shipped text, so the path points
        // to an empty folder for this Init and is put back right after it.
        if (!c.withAsset) Engine::Application::SetStreamingAssetsPath(noPackage.path().string());
        NimboTest::LogCapture log;
        DataAnalysisMgr::Instance().Init();
        Engine::Application::SetStreamingAssetsPath(streaming);
        EXPECT_EQ(DataAnalysisMgr::Instance().Adapters().size(), c.adapters) << c.logLine;
        EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
        // The timer depends on a configuration being found, not on an adapter: it also runs in the
        // two rows where analysis or its adapter is disabled.
        EXPECT_EQ(DataAnalysisMgr::Instance().IsOnlineTimerRunning(), c.withAsset) << c.logLine;
    }
}

TEST_F(DataAnalysisMgrTest, TheSdkIsStartedWithTheTrimmedKeyAndSignedIn) {
    DataAnalysisMgr::Instance().Init();
    // The comparison is exact and ordered: start comes before signIn, and the blank at the end of
    // "Overseas " counts.
    EXPECT_EQ(m_Sdk->Records(),
              (std::vector<Record>{{"start", {"key-123", "Overseas "}, {}}, {"signIn", {"userid"}, {}}}));
}

TEST_F(DataAnalysisMgrTest, ReportsReachTheSdkThroughTheAdapter) {
    DataAnalysisMgr::Instance().Init();
    // Drops the start and signIn records of Init, so that the list below holds the reports alone.
    m_Sdk->Clear();
    auto& front = DataAnalysisMgr::Instance();
    const IDataAnalysisAdapter::Dic map{{"k", "v"}};
    front.CustomEvent("Touch_Pad", "HOME", map);
    front.CustomEventDic("Nimbo_Dock", map);
    front.LevelBegin("L1");
    front.LevelComplate("L1");
    front.LevelFailed("L2", "too hard");
    front.Pay(9.5, 100);
    front.SetUserLevel(3);
    front.CustomValueEvent("x", 1.0f, "y", map);
    front.CustomEventDuration("x", 5);
    front.CustomEventMapValue("k", "v");
    front.CustomEventMapSend("x");
    front.CheckRemoteConfig();
    // Of the twelve calls, seven leave a record. CustomEvent passes on its two names but not the
    // map, LevelFailed drops its reason, and pay gains a third value. The last five calls, from
    // CustomValueEvent to CheckRemoteConfig, reach the SDK with nothing.
    EXPECT_EQ(m_Sdk->Records(), (std::vector<Record>{
                                    {"event", {"Touch_Pad", "HOME"}, {}},
                                    {"eventObject", {"Nimbo_Dock"}, map},
                                    {"levelStart", {"L1"}, {}},
                                    {"levelFinish", {"L1"}, {}},
                                    {"levelFail", {"L2"}, {}},
                                    {"pay", {"9.5", "100", "8"}, {}},
                                    {"userLevel", {"3"}, {}},
                                }));
}

TEST_F(DataAnalysisMgrTest, WithoutAnSdkReportsGoNowhere) {
    Platform::UsageAnalyticsSdk::Install(nullptr);
    DataAnalysisMgr::Instance().Init();
    DataAnalysisMgr::Instance().CustomEvent("Touch_Pad", "HOME", {});
    // The adapter is registered even with no SDK behind it, so reports still pass through it and
    // must cope with the null.
    EXPECT_EQ(DataAnalysisMgr::Instance().Adapters().size(), 1u);
    EXPECT_TRUE(m_Sdk->Records().empty());
}

}  // namespace
}  // namespace VadevFramework::SDKAdapter
