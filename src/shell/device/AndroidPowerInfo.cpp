/*
 * Passes the engine's battery level on unchanged, asking again at each call.
 */
#include "shell/device/AndroidPowerInfo.h"

#include "engine/core/SystemInfo.h"

namespace Nimbo {

float AndroidPowerInfo::Power() { return Engine::SystemInfo::batteryLevel(); }

}  // namespace Nimbo
