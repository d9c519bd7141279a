#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/MonoSingleton.h"
#include "shell/sdk/CalendarDate.h"
#include "shell/sdk/IDataAnalysisAdapter.h"
#include "shell/sdk/ISDKAdapter.h"
#include "shell/sdk/SDKConfig.h"

namespace VadevFramework::SDKAdapter {

// The usage-analytics front. Screens report through it (CustomEvent with an
// event id and a label of DataAnalysisDefine); it forwards every report to
// the adapters it registered at Init, in registration order, and nowhere
// while there are none. It also keeps the retention and online-time
// counters in player preferences: 15 s after Init it counts the start (last
// start day, first-days and today's starts), and every 30 s of real time it
// advances the online-time tick, counting online minutes for 60 minutes.
// The timers fall silent when the front is destroyed. Main thread only.
class DataAnalysisMgr : public MonoSingleton<DataAnalysisMgr>, public IDataAnalysisAdapter, public ISDKAdapter {
public:
    static constexpr const char* KEY_APP_INSTALL_TIME = "key_installtime1215";

    // Registers the adapters of the SDK configuration, sets up the counters
    // and starts the online-time timer. Without a configuration it registers
    // nothing and does nothing further.
    void Init();

    // Counter steps; they report nothing. `max` is not read.
    void CustomEventDailySingle(const std::string& eventID, const std::string& label, bool max);
    void CustomEventLifeCircleSingle(const std::string& eventID, const std::string& label = "");

    // IDataAnalysisAdapter: forwarded to every adapter. Pay included.
    std::string Platform() const override { return {}; }
    // Also the application's quit: the online-time timer stops first.
    void OnApplicationQuit() override;
    void LevelBegin(const std::string& levelID) override;
    void LevelComplate(const std::string& levelID) override;
    void LevelFailed(const std::string& levelID, const std::string& reason) override;
    void CustomEvent(const std::string& eventID, const std::string& label, const Dic& dic) override;
    void CustomValueEvent(const std::string& eventID, float value, const std::string& label, const Dic& dic) override;
    void CustomEventDuration(const std::string& eventID, std::int64_t duration) override;
    void CustomEventMapValue(const std::string& key, const std::string& value) override;
    void CustomEventMapSend(const std::string& eventID) override;
    void Pay(double cash, double coin) override;
    void SetUserLevel(int level) override;
    void CustomEventDic(const std::string& eventId, const Dic& dic) override;
    void CheckRemoteConfig() override;

    // ISDKAdapter: the front itself has no settings.
    int GetPriorityScore() const override { return 0; }
    bool InitWithConfig(std::shared_ptr<const SDKConfig>, std::shared_ptr<const SDKAdapterConfig>) override {
        return true;
    }

    // The day Init takes as today; the phone's date unless a test fixes it.
    void SetToday(std::function<CalendarDate()> today) { m_Today = std::move(today); }
    int InstallDays() const { return m_InstallDays; }
    bool IsOnlineTimerRunning() const { return m_AnalysisTimer != -1; }
    const std::vector<std::shared_ptr<IDataAnalysisAdapter>>& Adapters() const { return m_Adapters; }

private:
    void RegisterAdapter(const std::shared_ptr<const SDKConfig>& config,
                         std::shared_ptr<const SDKAdapterConfig> adapterConfig);
    void InitDataAnalysisEnv();
    void CountStart();
    void OnAnalysisTick(int tick);
    void CancelOnlineTimer();
    template <class F>
    void ForEachAdapter(F&& report);

    // The minutes of one run that are reported, and the minutes of the day's
    // total online time that are.
    static constexpr std::array<int, 13> m_AnalysisFocusMins = {1, 3, 5, 8, 10, 12, 15, 20, 25, 30, 60, 90, 120};
    static constexpr std::array<int, 9> m_AnalysisLifeFocusMinsList = {1, 2, 3, 5, 10, 20, 30, 60, 120};

    std::vector<std::shared_ptr<IDataAnalysisAdapter>> m_Adapters;
    int m_AnalysisTimer = -1;
    int m_AnalysisTimerIndex = 0;
    int m_InstallDays = 0;
    std::string m_InstallDaysStringMax;
    std::function<CalendarDate()> m_Today = &CalendarDate::Today;
};

}  // namespace VadevFramework::SDKAdapter
