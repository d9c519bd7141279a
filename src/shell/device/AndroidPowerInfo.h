#pragma once

#include "shell/device/IPowerInfo.h"

namespace Nimbo {

// The battery level as the engine reports it.
class AndroidPowerInfo : public IPowerInfo {
public:
    float Power() override;
};

}  // namespace Nimbo
