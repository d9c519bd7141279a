#include "shell/message/NativeMessageFactory.h"

#include <unordered_map>

#include "engine/core/Debug.h"

#include "shell/message/AppListMessages.h"
#include "shell/message/AssistantMessages.h"
#include "shell/message/EventMessages.h"
#include "shell/message/KeyMessages.h"
#include "shell/message/KeyboardInputMessage.h"
#include "shell/message/NimboScreenEventMessage.h"
#include "shell/message/OpenSceneMessage.h"
#include "shell/message/ThreeDofMessages.h"

namespace Nimbo {
namespace {

using Maker = NativeMessageFactory::Maker;

template <class M>
std::unique_ptr<INativeMessage> Plain(const MessageJson*) {
    return std::make_unique<M>();
}

template <class M>
std::unique_ptr<INativeMessage> WithData(const MessageJson* data) {
    return std::make_unique<M>(data ? *data : MessageJson());
}

template <class M, int N>
std::unique_ptr<INativeMessage> WithNumber(const MessageJson*) {
    return std::make_unique<M>(N);
}

template <bool Complete>
std::unique_ptr<INativeMessage> KeyboardInput(const MessageJson* data) {
    return std::make_unique<KeyboardInputMessage>(data ? *data : MessageJson(), Complete);
}

std::unique_ptr<INativeMessage> Ignored(const MessageJson*) { return nullptr; }

struct Row {
    std::string_view type;
    Maker make;
};

constexpr Row kTypes[] = {
    {"HOME", &Plain<HomeMessage>},
    {"HOME_LONG", &Plain<HomeLongPressMessage>},
    {"BACK", &Plain<BackMessage>},
    {"VOLUMECHANGE", &Plain<VolumeChangeMessage>},
    {"BRIGHTNESS_CHANGE", &Plain<BrightNessChangeMessage>},
    {"ROTATION", &WithData<RotationMessage>},
    {"CLOSE", &WithData<CloseMessage>},
    {"CONTROL_AUDIO_INSTRUCT_RESULT", &WithData<ControlAudioMessage>},
    {"PERMISSION_REQUEST_RESULT", &WithData<RequestPermissionMessage>},
    {"KEYBOARD_SHOW", &WithNumber<KeyBoardMessage, 0>},
    {"KEYBOARD_HIDE", &WithNumber<KeyBoardMessage, 1>},
    {"ORRIN_ACTIVITY_LIFE", &WithData<OrrinActivityLifeMessage>},
    {"NIMBO_SCREEN_EVENT", &WithData<NimboScreenEventMessage>},
    {"OPEN_SCENE_EVENT", &WithData<OpenSceneMessage>},
    {"LOCK_CHANGE_EVENT", &Ignored},
    {"CLOSEWEB", &WithData<CloseWebMessage>},
    {"LOAD_THUMBNAIL", &WithData<LoadThumbNailMessage>},
    {"VOICE_ACTIVATION", &WithData<VoiceActivationMessage>},
    {"VOICE_ONLINE", &WithData<VoiceOnlineMessage>},
    {"VOICE_SKILL", &WithData<VoiceSkillMessage>},
    {"SKILL_CONTROL_APP", &WithData<VoiceSkillControlApp>},
    {"INPUT_STRING", &KeyboardInput<false>},
    {"INPUT_COMPLETE", &KeyboardInput<true>},
    {"SHOW_ORRIN_TOAST", &WithData<ShowToastMessage>},
    {"GET_APPLIST", &WithData<GetAppListMessage>},
    {"ADD_APPINFO", &WithData<AddAppInfoMessage>},
    {"PACKAGE_UPDATE", &WithData<InstallMessage>},
    {"APPLIST_INIT_FINISH", &Plain<AppListInitFinishMessage>},
    {"THREEDOFRAY_RESET", &Plain<ThreeDofResetMessage>},
    {"THREEFINGER_LEFT", &WithNumber<ThreeFingerMessage, 0>},
    {"THREEFINGER_RIGHT", &WithNumber<ThreeFingerMessage, 1>},
    {"THREEFINGER_Down", &WithNumber<ThreeFingerMessage, 2>},
    {"3DOF_CHANGE_EVENT", &WithData<Change3DofMessage>},
    {"PSENSOR_ENABLE", nullptr},
};

const Row* FindMessageRow(std::string_view type) {
    for (const Row& row : kTypes)
        if (row.type == type) return &row;
    return nullptr;
}

std::unordered_map<std::string_view, Maker>& ProvidedMessageMakers() {
    static std::unordered_map<std::string_view, Maker> makers;
    return makers;
}

}  // namespace

std::unique_ptr<INativeMessage> NativeMessageFactory::Create(std::string_view type, const MessageJson* data) {
    const Row* row = FindMessageRow(type);
    if (!row) return nullptr;
    if (row->make) return row->make(data);
    auto provided = ProvidedMessageMakers().find(row->type);
    return provided == ProvidedMessageMakers().end() ? nullptr : provided->second(data);
}

void NativeMessageFactory::Provide(std::string_view type, Maker make) {
    const Row* row = FindMessageRow(type);
    if (!row || row->make) {
        Engine::Debug::LogError("NativeMessageFactory: " + std::string(type) +
                                " is no feature's message type; its maker is not taken");
        return;
    }
    ProvidedMessageMakers()[row->type] = make;
}

}  // namespace Nimbo
