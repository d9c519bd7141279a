#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace VadevFramework::SDKAdapter {

// The settings every SDK adapter has.
class SDKAdapterConfig {
public:
    virtual ~SDKAdapterConfig() = default;

    bool isEnable = true;
    bool isDebugMode = false;
    int priority = 1;

    // The full name of the adapter class these settings are for; empty here.
    virtual std::string adapterClassName() const { return {}; }
};

// The usage-analytics SDK's settings: the application key it is started with.
class UsageAnalyticsConfig : public SDKAdapterConfig {
public:
    std::string androidAppKey;
    std::string appChannelId;

    std::string adapterClassName() const override { return "VadevFramework.SDKAdapter.UsageAnalyticsAdapter"; }
};

struct DataAnalysisConfig {
    bool isEnable = true;
    UsageAnalyticsConfig usageAnalyticsConfig;
};

// The SDK configuration asset shipped with the shell, found among the
// engine's built-in resources under the name "SDKConfig": an added asset, or
// else the shipped text "Resources/SDKConfig.json", a JSON object with the
// fields named as here ("bundleIDAndroid", "dataAnalysis" with "isEnable" and
// "usageAnalyticsConfig", which has "isEnable", "isDebugMode", "priority",
// "androidAppKey" and "appChannelId"); an absent field keeps its default. S()
// loads it on first use and keeps a run-time copy for the process, so that
// changes to the copy never touch the asset. Main thread only.
class SDKConfig : public Engine::Asset {
public:
    std::string bundleIDAndroid;
    DataAnalysisConfig dataAnalysis;

    const std::string& bundleID() const { return bundleIDAndroid; }

    // The held copy; null, with an error line, while there is no asset (a
    // shipped text that is not such an object counts as none, with its reason).
    static std::shared_ptr<SDKConfig> S();
    // The configuration a shipped text describes; null with an error line when it is not one.
    static std::shared_ptr<SDKConfig> FromJson(const std::string& text);
    // Forgets the held copy, so that the next S() loads again (tests).
    static void Reset();

private:
    static inline std::shared_ptr<SDKConfig> s_Instance;
};

}  // namespace VadevFramework::SDKAdapter
