#pragma once

#include "shell/device/IPowerInfo.h"

namespace Nimbo {

// The battery off the device: always 0.888.
class MockPowerInfo : public IPowerInfo {
public:
    float Power() override { return 0.888f; }
};

}  // namespace Nimbo
