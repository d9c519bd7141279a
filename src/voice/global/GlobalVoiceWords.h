#pragma once

namespace Nimbo {

class OfflineVoiceCommandLogic;

// The six words that work on every screen: volume up (three steps), volume
// down (two steps), mute, unmute, screenshot and screen recording. The word
// registry registers them once its tables are read (RegisterGlobalVoice:
// one RegisterVoice, and so one commit, per word, in that order) and never
// removes them. Each action records "Nimbo_Voice" with its own label; the
// volume goes to the Android side clamped to 0..1 (VolumeCommand). Unmute
// does nothing at all, not even the usage report, until a mute has saved a
// volume (tmpVolume), and restores it only while the volume is 0. The
// captures go through the shell's IScreenCapture, marked as asked by voice
// (Toast::IsVoice); the screenshot is taken 1.25 s (scaled time) after the
// word. Owned by the registry; main thread only.
class GlobalVoiceWords {
public:
    static constexpr float kScreenshotDelay = 1.25f;

    void RegisterGlobalVoice(OfflineVoiceCommandLogic& logic);

    static void VolumeUp();
    static void VolumeDown();
    void SetVolumeMute();
    void SetVolumeUnMute();
    static void SetScreenshotVoice();
    static void SetScreenRecordVoice();

private:
    // The volume saved by the mute word: 0 until the first mute.
    float tmpVolume = 0;
};

}  // namespace Nimbo
