#pragma once

#include <memory>

#include "shell/sdk/ISDKAdapter.h"
#include "shell/sdk/SDKConfig.h"

namespace VadevFramework::SDKAdapter {

// The common part of the SDK adapters: it keeps the adapter's settings and
// leaves the SDK's start to DoAdapterInit.
class AbstractSDKAdapter : public ISDKAdapter {
public:
    // The settings' priority; 0 before the adapter has its settings.
    int GetPriorityScore() const override { return m_AdapterConfig ? m_AdapterConfig->priority : 0; }
    bool InitWithConfig(std::shared_ptr<const SDKConfig> config,
                        std::shared_ptr<const SDKAdapterConfig> adapterConfig) override {
        m_AdapterConfig = adapterConfig;
        return DoAdapterInit(std::move(config), std::move(adapterConfig));
    }

protected:
    virtual bool DoAdapterInit(std::shared_ptr<const SDKConfig>, std::shared_ptr<const SDKAdapterConfig>) {
        return true;
    }

    std::shared_ptr<const SDKAdapterConfig> m_AdapterConfig;
};

}  // namespace VadevFramework::SDKAdapter
