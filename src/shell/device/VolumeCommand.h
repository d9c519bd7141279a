#pragma once

namespace Nimbo {

// The volume commands of the assistant and the spoken volume words: a new
// volume (0 to 1) goes to the Android side (AndroidUtils::SetVolume) clamped
// to 0..1, so a step past either end stops there. The volume saved by a mute
// is the caller's own (each kind of command keeps its own). Main thread only.
class VolumeCommand {
public:
    VolumeCommand() = delete;

    static void Set(float value);
    // The current volume plus `steps` volume steps (SystemVolume::ValueStep).
    static void Move(float steps);
    // Saves the current volume in `saved` and sets the volume to 0.
    static void Mute(float& saved);
    // Nothing at all while `saved` is 0 (false); otherwise sets the volume to
    // `saved` when the current volume is 0 (true either way).
    static bool UnMute(float saved);
};

}  // namespace Nimbo
