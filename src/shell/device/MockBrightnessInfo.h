#pragma once

#include "shell/device/IBrightnessInfo.h"

namespace Nimbo {

// The brightness off the device: kept in memory, each set logged.
class MockBrightnessInfo : public IBrightnessInfo {
public:
    float Brightness() override { return m_Brightness; }
    void SetBrightness(float value) override;

private:
    float m_Brightness = 0;
};

}  // namespace Nimbo
