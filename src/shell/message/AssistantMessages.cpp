/*
 * Translates the voice assistant's messages into voice events, device changes and the opening of
 * apps or screens. Each Execute reads a naming field from the message's JSON, picks a branch by it
 * and reads the further fields that branch needs. A name that matches no branch does nothing.
 * Playback and speech events can come from more than one message class, and they end in the same
 * VoiceEventID values, so listeners need not know the source. Opening an app takes the longest
 * road, as the name may first have to be turned into a package through the store data.
 */
#include "shell/message/AssistantMessages.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/VoiceEventID.h"
#include "shell/android/AndroidUtils.h"
#include "shell/apps/OpenAppLogic.h"
#include "shell/apps/StoreAppKeyInfo.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/ICommand.h"
#include "shell/device/GlobalVolumeNotify.h"
#include "shell/device/SystemBrightness.h"
#include "shell/device/VolumeCommand.h"
#include "shell/message/MessageFields.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/tips/ShowTipManager.h"
#include "shell/util/PackageName.h"
#include "shell/util/WebAddress.h"

namespace Nimbo {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::VoiceEventID;
using VadevFramework::SDKAdapter::DataAnalysisDefine;
using VadevFramework::SDKAdapter::DataAnalysisMgr;

void Send(VoiceEventID id) { EventSystemManager::Instance().Send(id); }
void Send(VoiceEventID id, const Engine::ObjectArray& param) { EventSystemManager::Instance().Send(id, param); }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The screens the assistant opens by name, with their feature commands.
struct SceneRow {
    // Matched exactly, case included, against the name in the message. The view points at a string
    // literal, so it stays valid for the whole run.
    std::string_view name;
    CommandID command;
};
constexpr SceneRow kScenes[] = {
    {"ARStore", CommandID::ARStore},           {"HomeRecommend", CommandID::Cinema},
    {"BrowserNav", CommandID::BrowserNav},     {"RestartGuide", CommandID::RestartGuide},
    {"FantasySpace", CommandID::FantasySpace}, {"BuiltInApp", CommandID::BuiltInApp},
    {"FileManager", CommandID::FileManager},   {"PhotoList", CommandID::PhotoList},
    {"Setting", CommandID::Setting},           {"ScreenMirror", CommandID::ScreenMirror},
};

}  // namespace

void VoiceActivationMessage::Execute() {
    // Any other text ends here, with neither the event nor the analytics entry.
    if (MessageFields::ReadString(m_Data, "messageInfo") != "voice_awake") return;
    Send(VoiceEventID::VoiceAwake);
    DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_QUORVEL_VOICE, "", {});
}

void VoiceOnlineMessage::Execute() {
    const std::string event = MessageFields::ReadString(m_Data, "event");
    if (event == "asr") {
        std::string asr = MessageFields::ReadString(m_Data, "asr");
        bool intermediate = MessageFields::ReadBool(m_Data, "intermediate");
        Send(VoiceEventID::Asr, {asr, intermediate});
    } else if (event == "ttsStart") {
        Send(VoiceEventID::TTSStart, {MessageFields::ReadString(m_Data, "text")});
    } else if (event == "voiceError") {
        int code = MessageFields::ReadInt(m_Data, "code");
        std::string msg = MessageFields::ReadString(m_Data, "msg");
        Send(VoiceEventID::VoiceError, {code, msg});
    } else if (event == "pickup") {
        Send(VoiceEventID::VoiceStart);
    } else if (event == "hangup") {
        Send(VoiceEventID::VoiceEnd);
    } else if (event == "ttsFinish") {
        Send(VoiceEventID::TTSEnd);
    } else if (event == "closePlayer" || event == "halt") {
        // Both names end playback through the same event as "audioStop" in VoiceSkillMessage and
        // the exit controls in VoiceSkillControlApp.
        Send(VoiceEventID::AudioStop);
    } else if (event == "xmlyLogin" || event == "kugouLogin") {
        const std::string url = MessageFields::ReadString(m_Data, "url");
        // The address comes from the message, so it is checked before it is handed to the Android
        // side; a refused one is logged by event name, without the address.
        if (WebAddress::IsWebPage(url))
            AndroidUtils::JumpSkillAuth(url);
        else
            Engine::Debug::LogError("VoiceOnlineMessage: " + event +
                                    " with an address that is not http(s): not opened");
    } else if (event == "setVolume") {
        // The message counts in hundredths: 45 becomes 0.45. The cast has to come before the
        // division, because whole-number division would turn 45 into 0.
        VolumeCommand::Set(static_cast<float>(MessageFields::ReadInt(m_Data, "value")) / 100);
    } else if (event == "adjustVolume") {
        const int value = MessageFields::ReadInt(m_Data, "value");
        // Only the sign of the value counts, not its size: 1 and 30 both move up by kUpSteps, and
        // zero or less moves down by kDownSteps.
        VolumeCommand::Move(value > 0 ? kUpSteps : -kDownSteps);
    } else if (event == "adjustBrightness") {
        const float change = static_cast<float>(MessageFields::ReadInt(m_Data, "value")) / 100;
        // The value is a change, not a target, so the sum can leave the range: 0.9 with a value of
        // 20 gives 1.1 and is held at 1, and 0.2 with -30 is held at 0.
        SystemBrightness::SetValue(Clamp01(SystemBrightness::Value() + change));
    } else if (event == "showVolume") {
        GlobalVolumeNotify::Show(kVolumeNoticeSeconds);
    } else if (event == "mute") {
        // The "unmute" branch hands over the same m_TempVol, so the two calls have to go on
        // sharing it.
        VolumeCommand::Mute(m_TempVol);
    } else if (event == "unmute") {
        VolumeCommand::UnMute(m_TempVol);
    }
}

void VoiceSkillMessage::Execute() {
    const std::string event = MessageFields::ReadString(m_Data, "event");
    MessageFields::ReadString(m_Data, "appId");
    if (event == "audioPlay") {
        Send(VoiceEventID::AudioPlay, {MessageFields::ReadString(m_Data, "url")});
    } else if (event == "audioInfo") {
        std::string title = MessageFields::ReadString(m_Data, "title");
        std::string singer = MessageFields::ReadString(m_Data, "singer");
        std::string cover = MessageFields::ReadString(m_Data, "cover");
        Send(VoiceEventID::AudioInfo, {title, singer, cover});
    } else if (event == "audioPause") {
        Send(VoiceEventID::AudioPause);
    } else if (event == "audioResume") {
        Send(VoiceEventID::AudioResume);
    } else if (event == "audioStop") {
        Send(VoiceEventID::AudioStop);
    } else if (event == "ttsPlaying") {
        // Raises the same event as "ttsStart" in VoiceOnlineMessage, with the text as its one
        // parameter.
        Send(VoiceEventID::TTSStart, {MessageFields::ReadString(m_Data, "text")});
    } else if (event == "ttsFinish") {
        Send(VoiceEventID::TTSEnd);
    }
}

void VoiceSkillControlApp::Execute() {
    const std::string controlType = MessageFields::ReadString(m_Data, "controlType");
    const std::string controlKey = MessageFields::ReadString(m_Data, "controlKey");
    if (controlType == "open_app")
        OpenApp(controlKey);
    else if (controlType == "open_scene")
        OpenScene(controlKey);
    else if (controlType == "exit_music" || controlType == "exit_news")
        Send(VoiceEventID::AudioStop);
}

// Settles the package in steps: a cached store record supplies its own package, otherwise the name
// is used as it came, with a business id added if key info was saved for it. Without either, the
// business id stays null.
void VoiceSkillControlApp::OpenApp(const std::string& packageName) {
    Platform::JavaString businessId;
    std::string package = packageName;
    // A cached entry without data counts as no entry and goes on to the saved key info.
    if (auto cached = ShowTipManager::Instance().QueryData(packageName); cached && cached->data) {
        const auto& app = *cached->data;
        // Has to precede the front() call below, which is undefined on an empty list; the throw
        // also leaves before the analytics entry is made.
        if (app.appPackageList.empty()) throw std::runtime_error("the store record of the app has no package");
        DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_DOCK, packageName, {});
        // Only an app with a price above zero gets a business id here, its two parts joined
        // without a separator: "A1" and "en" give "A1en". For a free app it stays null.
        if (app.storeAppPrice > 0) businessId = app.appId + app.languageType;
        package = app.appPackageList.front().appPackagePath;
    } else if (std::optional<StoreAppKeyInfo> saved = StoreAppKeyInfo::Load(packageName)) {
        businessId = saved->BusinessId();
    }
    // Checks the final package rather than the name received, since the store record may have
    // replaced it. The log gives only its length, not the text.
    if (!PackageName::IsValid(package)) {
        Engine::Debug::LogError("VoiceSkillControlApp: open_app for a package name of " +
                                std::to_string(package.size()) + " characters that is not one: nothing opened");
        return;
    }
    OpenAppLogic::OpenTMXApp(package, businessId);
}

void VoiceSkillControlApp::OpenScene(const std::string& sceneName) {
    for (const SceneRow& row : kScenes) {
        if (row.name != sceneName) continue;
        // Commands are registered under the enum's integer value, so the lookup key is cast to
        // int. When nothing is found under it, the request ends quietly.
        if (auto command = VadevFramework::Container::Resolve<ICommand>(Engine::Value(static_cast<int>(row.command))))
            command->Execute();
        // Names in the table are unique, so the search ends at the first match, whether or not a
        // command was run.
        return;
    }
}

}  // namespace Nimbo
