#pragma once

#include <string>

#include "shell/device/IDeviceModelInfo.h"

namespace Nimbo {

// The device model off the device: always "DAREV ERE-V0".
class MockDeviceModelInfo : public IDeviceModelInfo {
public:
    std::string DeviceModel() override { return "DAREV ERE-V0"; }
};

}  // namespace Nimbo
