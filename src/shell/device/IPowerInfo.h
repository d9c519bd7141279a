#pragma once

namespace Nimbo {

// The battery charge as a fraction 0 to 1: the back-end of SystemPower.
class IPowerInfo {
public:
    virtual ~IPowerInfo() = default;
    virtual float Power() = 0;
};

}  // namespace Nimbo
