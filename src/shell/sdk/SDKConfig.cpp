/*
 * Supplies the SDK settings from the engine's resources and holds one copy in s_Instance. S()
 * answers from that copy when there is one; otherwise it loads the asset, falls back to parsing
 * the text through FromJson, and stores a copy of the result. Reset empties the holder.
 */
#include "shell/sdk/SDKConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "framework/util/UniError.h"

namespace VadevFramework::SDKAdapter {

std::shared_ptr<SDKConfig> SDKConfig::S() {
    if (s_Instance) return s_Instance;
    std::shared_ptr<SDKConfig> asset = Engine::Resources::Load<SDKConfig>("SDKConfig");
    if (!asset)
        if (auto text = Engine::Resources::Load<Engine::TextAsset>("SDKConfig")) asset = FromJson(text->text());
    if (!asset) {
        // Nothing is held on failure, so each later call searches again and logs again until a
        // load succeeds.
        Engine::Debug::LogError("Not Find SDK Config, Will Use Default App Config.");
        return nullptr;
    }
    s_Instance = std::make_shared<SDKConfig>(*asset);
    return s_Instance;
}

std::shared_ptr<SDKConfig> SDKConfig::FromJson(const std::string& text) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        auto config = std::make_shared<SDKConfig>();
        // value() falls back to the default only for an absent key. A key of the wrong type, such
        // as "priority" given as the string "2", throws, and the whole text is rejected rather
        // than half applied.
        config->bundleIDAndroid = json.value("bundleIDAndroid", config->bundleIDAndroid);
        const nlohmann::json analysis = json.value("dataAnalysis", nlohmann::json::object());
        config->dataAnalysis.isEnable = analysis.value("isEnable", config->dataAnalysis.isEnable);
        const nlohmann::json usage = analysis.value("usageAnalyticsConfig", nlohmann::json::object());
        UsageAnalyticsConfig& adapter = config->dataAnalysis.usageAnalyticsConfig;
        adapter.isEnable = usage.value("isEnable", adapter.isEnable);
        adapter.isDebugMode = usage.value("isDebugMode", adapter.isDebugMode);
        adapter.priority = usage.value("priority", adapter.priority);
        adapter.androidAppKey = usage.value("androidAppKey", adapter.androidAppKey);
        adapter.appChannelId = usage.value("appChannelId", adapter.appChannelId);
        return config;
    } catch (const nlohmann::json::exception& error) {
        VadevFramework::UniError::Log("SDKConfig", "S", error.what());
        return nullptr;
    }
}

void SDKConfig::Reset() { s_Instance.reset(); }

}  // namespace VadevFramework::SDKAdapter
