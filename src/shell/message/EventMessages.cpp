#include "shell/message/EventMessages.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "shell/device/GlobalVolumeNotify.h"
#include "shell/message/MessageFields.h"
#include "shell/message/OrrinActivityLifeManager.h"
#include "shell/message/ThumbNailMessage.h"
#include "shell/toast/Toast.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;

void Send(AndroidEventID id, const Engine::ObjectArray& param) {
    VadevFramework::EventSystemManager::Instance().Send(id, param);
}

}  // namespace

void VolumeChangeMessage::Execute() {
    GlobalVolumeNotify::Show(kNoticeSeconds);
    VadevFramework::EventSystemManager::Instance().Send(AndroidEventID::VolumeChange);
}

void ShowToastMessage::Execute() { Toast::Show(MessageFields::ReadString(m_Data, "message"), kToastSeconds); }

void BrightNessChangeMessage::Execute() {
    VadevFramework::EventSystemManager::Instance().Send(AndroidEventID::BrightnessChange);
}

void RotationMessage::Execute() {
    std::string packageName = MessageFields::ReadString(m_Data, "PackageName");
    int rotation = MessageFields::ReadInt(m_Data, "ROTATION");
    Send(AndroidEventID::AppRotation, {packageName, rotation});
}

void CloseMessage::Execute() { Send(AndroidEventID::CloseApp, {MessageFields::ReadString(m_Data, "PackageName")}); }

void ControlAudioMessage::Execute() {
    bool open = MessageFields::ReadBool(m_Data, "open");
    bool result = MessageFields::ReadBool(m_Data, "result");
    Send(AndroidEventID::ControlAudio, {open, result});
}

void RequestPermissionMessage::Execute() {
    std::string type = MessageFields::ReadString(m_Data, "type");
    bool granted = MessageFields::ReadBool(m_Data, "permissionResult");
    Send(AndroidEventID::RequestPermissionResult, {type, granted});
}

void KeyBoardMessage::Execute() { Send(AndroidEventID::KeyBord, {m_State}); }

void CloseWebMessage::Execute() { Send(AndroidEventID::CloseWeb, {MessageFields::ReadString(m_Data, "DisplayID")}); }

void LoadThumbNailMessage::Execute() {
    auto thumbnail = std::make_shared<ThumbNailMessage>();
    thumbnail->type = MessageFields::ReadInt(m_Data, "type");
    thumbnail->index = MessageFields::ReadInt(m_Data, "index");
    if (m_Data.contains("arr") && !MessageFields::ReadValue(m_Data, "arr").is_null())
        thumbnail->arr = MessageFields::ReadString(m_Data, "arr");
    Send(AndroidEventID::LoadThumbnail, {Engine::Value::FromObject(std::move(thumbnail))});
}

void OrrinActivityLifeMessage::Execute() {
    OrrinActivityLifeManager::Instance().OnLifeStatus(MessageFields::ReadString(m_Data, "lifeStatus"));
}

}  // namespace Nimbo
