/*
 * Forwards usage reports to the registered adapters and keeps start and online-time counters in
 * player preferences. Init builds the adapter list, works out the days since installation and
 * starts two timers: a single one that leads to CountStart and a repeating one that leads to
 * OnAnalysisTick. Both counters compare days by m_InstallDays, which is set once per Init, so the
 * date is not read again during a run. The counters write preferences only and do not pass through
 * the adapters.
 */
#include "shell/sdk/DataAnalysisMgr.h"

#include <algorithm>
#include <array>

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/tasks/Timer.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/UsageAnalyticsAdapter.h"

namespace VadevFramework::SDKAdapter {
namespace {

using Engine::PlayerPrefs;

// Seconds. The delay is shorter than the tick period, so CountStart can clear an earlier day's
// minutes before new ones are added.
constexpr float kStartCountDelay = 15;
constexpr float kOnlineTickPeriod = 30;
constexpr int kCappedDays = 30;

// Preference keys. The starts and the online minutes each have a partner key holding the install
// day they belong to. Changing a text here abandons the values already stored under it.
const std::string kFirstDaysCountKey = std::string(DataAnalysisDefine::LOGIN_COUNT_INDAY) + "5";
const std::string kLateStartKey = std::string(DataAnalysisDefine::LOGIN_OUTDAY) + "7";
const std::string kStartsTodayKey = "Log__Daily_Times5";
const std::string kStartsTodayDayKey = std::string(DataAnalysisDefine::LOGIN_DAILY_COUNT) + "5";
const std::string kOnlineMinutesKey = DataAnalysisDefine::LOGIN_DAILY_TIMES;
const std::string kOnlineMinutesDayKey = std::string(DataAnalysisDefine::LOGIN_DAILY_TIMES) + "10";
constexpr const char* kOnlineMinuteMark = "life_time_minute_";

// The adapter classes the configuration may name, by full class name.
struct AdapterClass {
    const char* name;
    std::shared_ptr<IDataAnalysisAdapter> (*make)();
};
// A further adapter needs a row here, and its name must equal the configured class name exactly,
// namespace included.
constexpr AdapterClass kAdapterClasses[] = {
    {"VadevFramework.SDKAdapter.UsageAnalyticsAdapter",
     [] { return std::shared_ptr<IDataAnalysisAdapter>(std::make_shared<UsageAnalyticsAdapter>()); }},
};

const AdapterClass* FindAdapterClass(const std::string& name) {
    for (const AdapterClass& adapterClass : kAdapterClasses)
        if (name == adapterClass.name) return &adapterClass;
    return nullptr;
}

}  // namespace

void DataAnalysisMgr::Init() {
    // Stopping the old timer and emptying the list first lets Init run again without a second
    // online timer or doubled adapters.
    CancelOnlineTimer();
    m_Adapters.clear();
    std::shared_ptr<SDKConfig> config = SDKConfig::S();
    if (!config) return;
    // Switching analysis off only skips the adapters; the counters and the timer below still run.
    if (!config->dataAnalysis.isEnable) {
        Engine::Debug::LogWarning("DataAnalysis System Is Not Enable.");
    } else {
        // This pointer aims at a member of the configuration but shares ownership of the whole, so
        // an adapter that keeps it also keeps the configuration alive.
        RegisterAdapter(config,
                        std::shared_ptr<const SDKAdapterConfig>(config, &config->dataAnalysis.usageAnalyticsConfig));
    }
    InitDataAnalysisEnv();
    Engine::Debug::Log("Init[DataAnalysisMgr]");
    m_AnalysisTimerIndex = 0;
    // The callback holds a Ref and asks it for the object at each tick, so a tick after the
    // front's destruction does nothing.
    Engine::Ref<DataAnalysisMgr> self(this);
    m_AnalysisTimer = Timer::Instance().Post2Really(
        [self](int tick) {
            if (DataAnalysisMgr* live = self.Get()) live->OnAnalysisTick(tick);
        },
        kOnlineTickPeriod, -1);
}

void DataAnalysisMgr::RegisterAdapter(const std::shared_ptr<const SDKConfig>& config,
                                      std::shared_ptr<const SDKAdapterConfig> adapterConfig) {
    if (!adapterConfig->isEnable) return;
    // Copied out because adapterConfig is moved away below, while the later log lines still need
    // the name.
    const std::string name = adapterConfig->adapterClassName();
    const AdapterClass* adapterClass = FindAdapterClass(name);
    if (!adapterClass) {
        Engine::Debug::LogWarning("Not Support DataAnalysis:" + name);
        return;
    }
    std::shared_ptr<IDataAnalysisAdapter> adapter = adapterClass->make();
    // The two interfaces are unrelated by inheritance, so the cast has to go through the object's
    // real class. Reports use one interface, initialisation the other.
    auto* sdkAdapter = dynamic_cast<ISDKAdapter*>(adapter.get());
    if (!sdkAdapter) {
        Engine::Debug::LogWarning("DataAnalysis Adapter Create Failed:" + name);
        return;
    }
    if (!sdkAdapter->InitWithConfig(config, std::move(adapterConfig))) {
        Engine::Debug::LogWarning("Failed Register DataAnalysisAdapter:" + name);
        return;
    }
    // Added only after a successful start, so ForEachAdapter does not meet an adapter that refused
    // its settings.
    m_Adapters.push_back(std::move(adapter));
    Engine::Debug::Log("Success Register DataAnalysisAdapter:" + name);
}

void DataAnalysisMgr::InitDataAnalysisEnv() {
    const CalendarDate today = m_Today();
    // The first run stores today, which makes the installation day number 0. Later runs keep the
    // stored text.
    if (PlayerPrefs::GetString(KEY_APP_INSTALL_TIME).empty()) {
        PlayerPrefs::SetString(KEY_APP_INSTALL_TIME, today.ShortText());
        PlayerPrefs::Save();
    }
    std::optional<CalendarDate> installed = CalendarDate::Parse(PlayerPrefs::GetString(KEY_APP_INSTALL_TIME));
    if (!installed) {
        Engine::Debug::LogError(std::string("The install date under ")
                                    .append(KEY_APP_INSTALL_TIME)
                                    .append(" is not a date of the form M/d/yyyy."));
        // Falls back to the 1st of January of this year: on 3/1/2025 that gives 59 days. The
        // stored text stays as it is, so the error is logged at each Init.
        installed = CalendarDate{today.year, 1, 1};
    }
    m_InstallDays = today.DaysAfter(*installed);
    // Day 12 gives "12" and day 45 gives "30". CountStart builds a preference key from this text,
    // so the cap also limits how many such keys pile up.
    m_InstallDaysStringMax = m_InstallDays >= kCappedDays ? std::to_string(kCappedDays) : std::to_string(m_InstallDays);

    Engine::Ref<DataAnalysisMgr> self(this);
    Timer::Instance().Post2Really(
        [self](int) {
            if (DataAnalysisMgr* live = self.Get()) live->CountStart();
        },
        kStartCountDelay);
}

void DataAnalysisMgr::CountStart() {
    CustomEventDailySingle("Retain", "", false);
    CustomEventDailySingle("RetainDaily", "Retain_" + m_InstallDaysStringMax, true);
    CustomEventLifeCircleSingle("w_first_install");

    if (m_InstallDays < 5) {
        PlayerPrefs::SetInt(kFirstDaysCountKey, PlayerPrefs::GetInt(kFirstDaysCountKey, 0) + 1);
        PlayerPrefs::Save();
    } else {
        // The key holds the number of starts on days 0 to 4. From day 5 on it is set to 1 only if
        // none was counted then.
        CustomEventLifeCircleSingle(kFirstDaysCountKey);
    }
    if (m_InstallDays > 7) CustomEventLifeCircleSingle(kLateStartKey);

    // Counts from 0: the first start of a day stores 0, the second 1. The default of -1 gives the
    // same 0 on the very first start.
    int startsToday = PlayerPrefs::GetInt(kStartsTodayKey, -1) + 1;
    int countedDay = PlayerPrefs::GetInt(kStartsTodayDayKey, -1);
    if (countedDay != -1 && countedDay != m_InstallDays) startsToday = 0;
    PlayerPrefs::SetInt(kStartsTodayKey, startsToday);
    PlayerPrefs::SetInt(kStartsTodayDayKey, m_InstallDays);
    PlayerPrefs::Save();

    int minutesDay = PlayerPrefs::GetInt(kOnlineMinutesDayKey, -1);
    if (minutesDay != -1 && minutesDay != m_InstallDays) PlayerPrefs::SetInt(kOnlineMinutesKey, 0);
    PlayerPrefs::SetInt(kOnlineMinutesDayKey, m_InstallDays);
    PlayerPrefs::Save();
}

void DataAnalysisMgr::CustomEventDailySingle(const std::string& eventID, const std::string& label, bool) {
    const std::string key = label.empty() ? eventID : eventID + label;
    // The key stores the install day of its last count, so further calls on that day write
    // nothing.
    if (PlayerPrefs::GetInt(key, -1) != m_InstallDays) {
        PlayerPrefs::SetInt(key, m_InstallDays);
        PlayerPrefs::Save();
    }
}

void DataAnalysisMgr::CustomEventLifeCircleSingle(const std::string& eventID, const std::string&) {
    // Marks an event once for good; a value above 0 is left alone. It does not save, so callers
    // must, as CountStart and OnAnalysisTick do afterwards. The label is not read.
    if (!eventID.empty() && PlayerPrefs::GetInt(eventID, 0) <= 0) PlayerPrefs::SetInt(eventID, 1);
}

void DataAnalysisMgr::OnAnalysisTick(int tick) {
    // The list is compared with tick numbers of 30 s each, so its last entry, 120, ends the timer
    // after 60 minutes. The index moves only on an exact match, so the list must stay in ascending
    // order.
    if (m_AnalysisTimerIndex < static_cast<int>(m_AnalysisFocusMins.size()) &&
        tick == m_AnalysisFocusMins[m_AnalysisTimerIndex]) {
        if (m_AnalysisTimerIndex + 1 == static_cast<int>(m_AnalysisFocusMins.size()))
            CancelOnlineTimer();
        else
            ++m_AnalysisTimerIndex;
    }
    // Two ticks make a minute. Tick 120 has just cancelled the timer but still gets here and
    // counts its minute.
    if (tick % 2 != 0) return;
    int minutes = PlayerPrefs::GetInt(kOnlineMinutesKey, 0) + 1;
    // With 4 minutes stored, this tick makes 5, which is in the list, so "life_time_minute_5" is
    // marked.
    if (std::find(m_AnalysisLifeFocusMinsList.begin(), m_AnalysisLifeFocusMinsList.end(), minutes) !=
        m_AnalysisLifeFocusMinsList.end())
        CustomEventLifeCircleSingle(kOnlineMinuteMark + std::to_string(minutes));
    PlayerPrefs::SetInt(kOnlineMinutesKey, minutes);
    PlayerPrefs::Save();
}

void DataAnalysisMgr::CancelOnlineTimer() {
    // -1 means no timer, which makes repeated calls harmless; IsOnlineTimerRunning reads the same
    // mark.
    if (m_AnalysisTimer == -1) return;
    Timer::Instance().Cancel(m_AnalysisTimer);
    m_AnalysisTimer = -1;
}

// Defined here rather than in the header, so it can only be used in this source. An adapter must
// not cause Init to run during the loop, as that empties the list being walked.
template <class F>
void DataAnalysisMgr::ForEachAdapter(F&& report) {
    for (const auto& adapter : m_Adapters) report(*adapter);
}

void DataAnalysisMgr::OnApplicationQuit() {
    CancelOnlineTimer();
    ForEachAdapter([](IDataAnalysisAdapter& adapter) { adapter.OnApplicationQuit(); });
}

void DataAnalysisMgr::LevelBegin(const std::string& levelID) {
    ForEachAdapter([&](IDataAnalysisAdapter& adapter) { adapter.LevelBegin(levelID); });
}

void DataAnalysisMgr::LevelComplate(const std::string& levelID) {
    ForEachAdapter([&](IDataAnalysisAdapter& adapter) { adapter.LevelComplate(levelID); });
}

void DataAnalysisMgr::LevelFailed(const std::string& levelID, const std::string& reason) {
    ForEachAdapter([&](IDataAnalysisAdapter& adapter) { adapter.LevelFailed(levelID, reason); });
}

// The adapters are called one after another before this returns, which is why the arguments can be
// captured by reference here and in the other reports.
void DataAnalysisMgr::CustomEvent(const std::string& eventID, const std::string& label, const Dic& dic) {
    ForEachAdapter([&](IDataAnalysisAdapter& adapter) { adapter.CustomEvent(eventID, label, dic); });
}

void DataAnalysisMgr::CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                       const Dic& dic) {
    ForEachAdapter([&](IDataAnalysisAdapter& adapter) { adapter.CustomValueEvent(eventID, value, label, dic); });
}

void DataAnalysisMgr::CustomEventDuration(const std::string& eventID, std::int64_t duration) {
    ForEachAdapter([&](IDataAnalysisAdapter& adapter) { adapter.CustomEventDuration(eventID, duration); });
}

void DataAnalysisMgr::CustomEventMapValue(const std::string& key, const std::string& value) {
    ForEachAdapter([&](IDataAnalysisAdapter& adapter) { adapter.CustomEventMapValue(key, value); });
}

void DataAnalysisMgr::CustomEventMapSend(const std::string& eventID) {
    ForEachAdapter([&](IDataAnalysisAdapter& adapter) { adapter.CustomEventMapSend(eventID); });
}

void DataAnalysisMgr::Pay(double cash, double coin) {
    ForEachAdapter([&](IDataAnalysisAdapter& adapter) { adapter.Pay(cash, coin); });
}

void DataAnalysisMgr::SetUserLevel(int level) {
    ForEachAdapter([&](IDataAnalysisAdapter& adapter) { adapter.SetUserLevel(level); });
}

void DataAnalysisMgr::CustomEventDic(const std::string& eventId, const Dic& dic) {
    ForEachAdapter([&](IDataAnalysisAdapter& adapter) { adapter.CustomEventDic(eventId, dic); });
}

void DataAnalysisMgr::CheckRemoteConfig() {
    ForEachAdapter([](IDataAnalysisAdapter& adapter) { adapter.CheckRemoteConfig(); });
}

}  // namespace VadevFramework::SDKAdapter
