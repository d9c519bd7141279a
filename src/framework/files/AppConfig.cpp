/*
 * Parses the configuration resource into a fresh object and hands out one lazily made instance of
 * it. A failure ends in the default switches instead of an exception.
 */
#include "framework/files/AppConfig.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "framework/util/UniError.h"

namespace VadevFramework {
namespace {

std::optional<AppConfig> s_Instance;

}  // namespace

AppConfig& AppConfig::Instance() {
    // The result is kept even when loading failed, so a bad resource is not read again on later
    // calls.
    if (!s_Instance) s_Instance = Load();
    return *s_Instance;
}

AppConfig AppConfig::Load() {
    AppConfig config;
    try {
        auto asset = Engine::Resources::Load<Engine::TextAsset>("AppConfig");
        if (!asset) return config;
        const nlohmann::json json = nlohmann::json::parse(asset->text());
        // Both switches go into a separate object first: if the second one throws, a true already
        // read for the first does not reach config.
        AppConfig copy;
        copy.m_IsGuideActive = json.value("m_IsGuideActive", false);
        copy.m_IsNetWorkDebug = json.value("m_IsNetWorkDebug", false);
        config = copy;
    } catch (const std::exception& error) {
        UniError::Log("AppConfig", "Instance", error.what());
    }
    return config;
}

}  // namespace VadevFramework
