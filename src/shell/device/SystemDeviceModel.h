#pragma once

#include <memory>
#include <string>

#include "shell/device/IDeviceModelInfo.h"

namespace Nimbo {

// The device model through the IDeviceModelInfo back-end resolved on first
// use (unregistered: empty); each read is written to the log at error level.
class SystemDeviceModel {
public:
    SystemDeviceModel() = delete;

    static std::string Value();
    static void Reset() { m_DeviceModelInfo.reset(); }

private:
    static inline std::shared_ptr<IDeviceModelInfo> m_DeviceModelInfo;
};

}  // namespace Nimbo
