#pragma once

#include "shell/message/INativeMessage.h"

namespace Nimbo {

// The messages of the installed-app list (InstallAppController listens).
// "GET_APPLIST" and "ADD_APPINFO" carry their JSON twice encoded: "data" is a
// string whose content is the JSON text, and only that content is handed
// on; a "data" that is not a string fails the message.

// "GET_APPLIST": OnGetAppList with [the content of the "data" string].
class GetAppListMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

// "ADD_APPINFO": AddAppInfo with [the content of the "data" string].
class AddAppInfoMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

// "PACKAGE_UPDATE": InstallAPK with ["mPackageName" string, "mFlag" bool]
// (true: installed or updated; false: removed or not installed).
class InstallMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override;
};

// "APPLIST_INIT_FINISH": OnAppListInitFinish, no parameters.
class AppListInitFinishMessage : public INativeMessage {
public:
    void Execute() override;
};

}  // namespace Nimbo
