#pragma once

#include <memory>

namespace VadevFramework::SDKAdapter {

class SDKConfig;
class SDKAdapterConfig;

// An adapter between the shell and one platform SDK.
class ISDKAdapter {
public:
    virtual ~ISDKAdapter() = default;
    virtual int GetPriorityScore() const = 0;
    // Starts the SDK with its settings; false when it could not be started.
    virtual bool InitWithConfig(std::shared_ptr<const SDKConfig> config,
                                std::shared_ptr<const SDKAdapterConfig> adapterConfig) = 0;
};

}  // namespace VadevFramework::SDKAdapter
