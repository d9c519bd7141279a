/*
 * Counts whole steps as an integer and compares the command exactly; five ups from zero read 5/13,
 * about 0.385.
 */
#include "shell/device/MockVolumeInfo.h"

#include "engine/base/Value.h"
#include "engine/core/Debug.h"

namespace Nimbo {

void MockVolumeInfo::SetVolume(float value) {
    if (value == 1 && m_Steps < kMaxVolume) ++m_Steps;
    if (value == -1 && m_Steps > 0) --m_Steps;
    Engine::Debug::Log("MockVolumeInfo Func:Volume Info:Set volume " + Engine::Value(value).ToString());
}

}  // namespace Nimbo
