#pragma once

#include "shell/sdk/AbstractSDKAdapter.h"
#include "shell/sdk/IDataAnalysisAdapter.h"

namespace VadevFramework::SDKAdapter {

// The adapter of the platform's usage-analytics SDK
// (Platform::UsageAnalyticsSdk): it starts the SDK with the application key
// and the distribution channel, signs in the fixed profile "userid", and
// hands events, levels, payments and the user level to it. Labels of plain
// events are passed on, their maps are not; the operations the SDK has no
// counterpart for do nothing. With no SDK installed it reports nowhere.
// Main thread only.
class UsageAnalyticsAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    static constexpr const char* kProfileUserId = "userid";
    static constexpr int kPaySource = 8;

    std::string Platform() const override { return "usageanalytics"; }
    void OnApplicationQuit() override {}
    void LevelBegin(const std::string& levelID) override;
    void LevelComplate(const std::string& levelID) override;
    void LevelFailed(const std::string& levelID, const std::string& reason) override;
    void CustomEvent(const std::string& eventID, const std::string& label, const Dic& dic) override;
    void CustomValueEvent(const std::string&, float, const std::string&, const Dic&) override {}
    void CustomEventDuration(const std::string&, std::int64_t) override {}
    void CustomEventMapValue(const std::string&, const std::string&) override {}
    void CustomEventMapSend(const std::string&) override {}
    void Pay(double cash, double coin) override;
    void SetUserLevel(int level) override;
    void CustomEventDic(const std::string& eventId, const Dic& dic) override;
    void CheckRemoteConfig() override {}

protected:
    bool DoAdapterInit(std::shared_ptr<const SDKConfig> config,
                       std::shared_ptr<const SDKAdapterConfig> adapterConfig) override;
};

}  // namespace VadevFramework::SDKAdapter
