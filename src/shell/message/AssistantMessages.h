#pragma once

#include "shell/message/INativeMessage.h"

namespace Nimbo {

// The cloud assistant's messages from the Android side. Each is built with
// its "data" object and carried out at once: most re-raise the message as a
// voice event for the assistant panel and its sphere; some act directly.
// A field the handling reads that is missing or of another JSON type fails
// the message (MessageFields), and the dispatcher logs it with nothing
// changed.

// "VOICE_ACTIVATION": "messageInfo" "voice_awake" sends VoiceAwake and
// records "Nimbo_Quorvel_Voice"; any other value does nothing.
class VoiceActivationMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

// "VOICE_ONLINE": by its "event": the speech and answer events (asr,
// ttsStart, voiceError, pickup, hangup, ttsFinish), the player's stop
// (closePlayer, halt), a music skill's login page (xmlyLogin, kugouLogin),
// and the volume and brightness: setVolume (percent), adjustVolume (up
// three steps above 0, else down two), adjustBrightness (percent added),
// showVolume, mute and unmute. Volumes and brightness are clamped to 0..1
// before they reach the device. The volume saved by mute, m_TempVol, is
// kept for the life of the process and shared by every instance; unmute
// restores it only while the volume is 0.
class VoiceOnlineMessage : public DataMessage {
public:
    static constexpr int kUpSteps = 3;
    static constexpr int kDownSteps = 2;
    static constexpr float kVolumeNoticeSeconds = 3;

    using DataMessage::DataMessage;
    void Execute() override;

    static float TempVol() { return m_TempVol; }
    static void ResetTempVol() { m_TempVol = 0; }

private:
    static inline float m_TempVol = 0;
};

// "VOICE_SKILL": by its "event" ("appId" must be present): the music
// skill's audio events and its spoken answers.
class VoiceSkillMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

// "SKILL_CONTROL_APP": by "controlType" ("controlKey" must be present):
// open_app opens the XR app of the package (with the business id of a paid
// store app, from the cached store record or else the saved one),
// open_scene runs the feature command of a screen name, exit_music and
// exit_news stop the player.
class VoiceSkillControlApp : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;

private:
    static void OpenApp(const std::string& packageName);
    static void OpenScene(const std::string& sceneName);
};

}  // namespace Nimbo
