#pragma once

#include <functional>

namespace Engine {

// What the engine knows of the device it runs on. The battery level is a
// fraction 0 to 1, or −1 when the platform reports none (no source set).
// The platform sets the source. Main thread only.
class SystemInfo {
public:
    using BatteryLevelSource = std::function<float()>;

    static float batteryLevel() { return s_BatteryLevel ? s_BatteryLevel() : -1.0f; }
    static void SetBatteryLevelSource(BatteryLevelSource source) { s_BatteryLevel = std::move(source); }

private:
    static inline BatteryLevelSource s_BatteryLevel;
};

}  // namespace Engine
