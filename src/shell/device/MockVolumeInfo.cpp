#include "shell/device/MockVolumeInfo.h"

#include "engine/base/Value.h"
#include "engine/core/Debug.h"

namespace Nimbo {

void MockVolumeInfo::SetVolume(float value) {
    m_Volume = value;
    Engine::Debug::Log("MockVolumeInfo Func:Volume Info:Set volume " + Engine::Value(value).ToString());
}

}  // namespace Nimbo
