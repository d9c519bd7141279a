/*
 * Init writes a log line, then brings up I18Manager and after it DataAnalysisMgr, in that order.
 */
#include "shell/sdk/SDKMgr.h"

#include "engine/core/Debug.h"
#include "framework/tables/I18Manager.h"
#include "shell/sdk/DataAnalysisMgr.h"

namespace VadevFramework::SDKAdapter {

void SDKMgr::Init() {
    Engine::Debug::Log("Init[SDKMgr]");
    I18Manager::Instance().Initialized();
    DataAnalysisMgr::Instance().Init();
}

}  // namespace VadevFramework::SDKAdapter
