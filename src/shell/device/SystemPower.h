#pragma once

#include <memory>

#include "engine/canvas/Image.h"
#include "shell/device/IPowerInfo.h"

namespace Nimbo {

// The battery level for the desktop's battery bar, through the IPowerInfo
// back-end resolved on first use (unregistered: reads 0). While the desktop
// shows, one real-time timer refreshes the bar every 10 seconds; a bar that
// is destroyed meanwhile is left alone. Main thread only.
class SystemPower {
public:
    static constexpr float kRefreshSeconds = 10;

    SystemPower() = delete;

    static float Value();
    static void UpdatePower(Engine::Image* powerFillImage);
    static void RunPowerTimer(Engine::Image* powerFillImage);
    static void UpdatePower(float value, Engine::Image* powerFillImage);
    static void CancelPowerTimer();

    static int PowerTimerId() { return m_PowerTimerId; }
    static void Reset();

private:
    static IPowerInfo* Info();
    static inline std::shared_ptr<IPowerInfo> m_PowerInfo;
    static inline int m_PowerTimerId = -1;
};

}  // namespace Nimbo
