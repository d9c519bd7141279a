/*
 * Picks one set of cloud endpoints from three sources in order of priority and installs it at the
 * end, so a source that fails leaves nothing installed. Only a missing configuration leads on to
 * the local cloud; a bad address or a broken configuration stops the start.
 */
#include "HostCloud.h"

#include "engine/core/Debug.h"
#include "platform/cloud/LocalCloud.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/NetworkUtility.h"

namespace NimboHost {

using VadevFramework::NetworkModule::CloudEndpoints;

HostCloud::HostCloud() = default;

// Defined here, where LocalCloud is a complete type, because the unique_ptr member must be able to
// delete it.
HostCloud::~HostCloud() = default;

bool HostCloud::Start(const std::optional<std::string>& cloudUrl, const std::string& dataFolder,
                      const std::string& localData) {
    CloudEndpoints endpoints;
    if (cloudUrl) {
        if (!cloudUrl->starts_with("http://") && !cloudUrl->starts_with("https://")) {
            Engine::Debug::LogError("nimbo: --cloud needs an http(s) address, not \"" + *cloudUrl + "\"");
            return false;
        }
        endpoints = CloudEndpoints::Local(*cloudUrl);
        Engine::Debug::Log("nimbo: the cloud is " + *cloudUrl);
    } else if (auto configured = CloudEndpoints::Configured(dataFolder); configured) {
        endpoints = configured.TakeValue();
        Engine::Debug::Log("nimbo: the cloud is the configured one");
    } else if (configured.error() != CloudEndpoints::kNothingConfigured) {
        Engine::Debug::LogError("nimbo: the cloud configuration is broken: " + configured.error());
        return false;
    } else {
        // Kept in a member because the endpoints installed below point at this server after Start
        // returns.
        m_Local = std::make_unique<Platform::LocalCloud>(localData);
        if (!m_Local->Start()) return false;
        endpoints = CloudEndpoints::Local(m_Local->BaseUrl());
        Engine::Debug::Log("nimbo: no cloud is configured; the local cloud serves at " + m_Local->BaseUrl());
    }
    CloudEndpoints::Install(endpoints);
    VadevFramework::NetworkModule::NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);
    return true;
}

}  // namespace NimboHost
