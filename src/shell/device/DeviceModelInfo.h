#pragma once

#include <string>

#include "shell/device/IDeviceModelInfo.h"

namespace Nimbo {

// The device model the Android side reports, asked until it is not empty
// (a null answer counts as empty), then kept.
class DeviceModelInfo : public IDeviceModelInfo {
public:
    std::string DeviceModel() override;

private:
    std::string m_DeviceModel;
};

}  // namespace Nimbo
