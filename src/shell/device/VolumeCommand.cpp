/*
 * Reads the volume through SystemVolume but writes it through AndroidUtils, as a fraction and not
 * as a step command.
 */
#include "shell/device/VolumeCommand.h"

#include <algorithm>

#include "shell/android/AndroidUtils.h"
#include "shell/device/SystemVolume.h"

namespace Nimbo {

void VolumeCommand::Set(float value) { AndroidUtils::SetVolume(std::clamp(value, 0.0f, 1.0f)); }

void VolumeCommand::Move(float steps) { Set(SystemVolume::Value() + steps * SystemVolume::ValueStep()); }

void VolumeCommand::Mute(float& saved) {
    // Must be read before the volume drops to 0, or there would be nothing to restore.
    saved = SystemVolume::Value();
    Set(0);
}

bool VolumeCommand::UnMute(float saved) {
    if (saved == 0) return false;
    // A volume raised since the mute is kept.
    if (SystemVolume::Value() == 0) Set(saved);
    return true;
}

}  // namespace Nimbo
