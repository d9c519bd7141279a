#include "shell/app/AppEntry.h"

#include "framework/tables/TableModule.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/message/AndroidMessageHandler.h"
#include "shell/sdk/SDKMgr.h"

namespace Nimbo {

void AppEntry::Initialize() {
    VadevFramework::SDKAdapter::SDKMgr::Instance().Init();
    Platform::MainThreadDispatcher::Instance();
    VadevFramework::TableModule::Initialized();
    AndroidMessageHandler::Instance().Initialized();
}

void AppEntry::Entry() {}

}  // namespace Nimbo
