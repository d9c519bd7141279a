#include "shell/sdk/SDKMgr.h"

#include "engine/Debug.h"
#include "shell/sdk/DataAnalysisMgr.h"

namespace VadevFramework::SDKAdapter {

void SDKMgr::Init() {
    Engine::Debug::Log("Init[SDKMgr]");
    DataAnalysisMgr::Instance().Init();
}

}  // namespace VadevFramework::SDKAdapter
