#include "shell/sdk/SDKConfig.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace VadevFramework::SDKAdapter {

std::shared_ptr<SDKConfig> SDKConfig::S() {
    if (s_Instance) return s_Instance;
    std::shared_ptr<SDKConfig> asset = Engine::Resources::Load<SDKConfig>("SDKConfig");
    if (!asset) {
        Engine::Debug::LogError("Not Find SDK Config, Will Use Default App Config.");
        return nullptr;
    }
    s_Instance = std::make_shared<SDKConfig>(*asset);
    return s_Instance;
}

void SDKConfig::Reset() { s_Instance.reset(); }

}  // namespace VadevFramework::SDKAdapter
