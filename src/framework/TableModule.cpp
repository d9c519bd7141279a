#include "framework/TableModule.h"

#include "framework/TDGuide.h"
#include "framework/TDGuideStep.h"
#include "framework/TDLanguage.h"
#include "framework/TDWebFav.h"
#include "framework/TDWebUrl.h"
#include "framework/TableConfig.h"
#include "framework/TableManager.h"
#include "framework/Task.h"

namespace VadevFramework {

void TableModule::Initialized() {
    TableConfig::preLoadTableArray = {TDLanguageTable::GetLanguageMetaData(), TDGuideTable::metaData(),
                                      TDGuideStepTable::metaData(), TDWebUrlTable::metaData(),
                                      TDWebFavTable::metaData()};
    TableConfig::delayLoadTableArray.clear();
    Task::CreateTask(TableManager::Instance().PreReadAll(&TableModule::OnReadFinished));
}

void TableModule::AddReadFinished(std::function<void()> handler) {
    if (!handler) return;
    if (s_ReadFinished) {
        handler();
        return;
    }
    s_Handlers.push_back(std::move(handler));
}

void TableModule::Reset() {
    s_Handlers.clear();
    s_ReadFinished = false;
}

void TableModule::OnReadFinished() {
    s_ReadFinished = true;
    // A handler may add another; that one runs at once.
    std::vector<std::function<void()>> handlers = std::move(s_Handlers);
    s_Handlers.clear();
    for (auto& handler : handlers) handler();
}

}  // namespace VadevFramework
