/*
 * Holds whatever value was set last, unclamped, so Brightness() gives back exactly the number
 * passed in.
 */
#include "shell/device/MockBrightnessInfo.h"

#include "engine/base/Value.h"
#include "engine/core/Debug.h"

namespace Nimbo {

void MockBrightnessInfo::SetBrightness(float value) {
    m_Brightness = value;
    Engine::Debug::Log("MockBrightnessInfo Func:Brightness Info:Set brightness " + Engine::Value(value).ToString());
}

}  // namespace Nimbo
