/*
 * Turns each app-list message into one event for the listeners, reading the fields it needs from
 * the message's JSON first.
 */
#include "shell/message/AppListMessages.h"

#include <stdexcept>

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "shell/message/MessageFields.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;

// Takes off the outer of the two encodings: a string holding [1,2] gives the text [1,2], which is
// not parsed here. The throw comes before the Send, so a malformed message raises no event.
std::string DataText(const MessageJson& data) {
    if (!data.is_string()) throw std::runtime_error("\"data\" is not a string");
    return data.get<std::string>();
}

}  // namespace

void GetAppListMessage::Execute() {
    EventSystemManager::Instance().Send(AndroidEventID::OnGetAppList, {DataText(m_Data)});
}

void AddAppInfoMessage::Execute() {
    EventSystemManager::Instance().Send(AndroidEventID::AddAppInfo, {DataText(m_Data)});
}

void InstallMessage::Execute() {
    std::string packageName = MessageFields::ReadString(m_Data, "mPackageName");
    bool flag = MessageFields::ReadBool(m_Data, "mFlag");
    EventSystemManager::Instance().Send(AndroidEventID::InstallAPK, {packageName, flag});
}

void AppListInitFinishMessage::Execute() { EventSystemManager::Instance().Send(AndroidEventID::OnAppListInitFinish); }

}  // namespace Nimbo
