#pragma once

#include <string>

namespace Nimbo {

// The device model text: the back-end of SystemDeviceModel.
class IDeviceModelInfo {
public:
    virtual ~IDeviceModelInfo() = default;
    virtual std::string DeviceModel() = 0;
};

}  // namespace Nimbo
