#pragma once

namespace Nimbo {

// The glasses' brightness as a fraction 0 to 1: the back-end of
// SystemBrightness (Android or mock, chosen at registration).
class IBrightnessInfo {
public:
    virtual ~IBrightnessInfo() = default;
    virtual float Brightness() = 0;
    virtual void SetBrightness(float value) = 0;
};

}  // namespace Nimbo
