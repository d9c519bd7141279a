/*
 * Lists the start-up tables, starts their read and tells waiting handlers when it ends. Handlers
 * added earlier are queued until OnReadFinished; later ones are called directly.
 */
#include "framework/tables/TableModule.h"

#include "framework/tables/TDGuide.h"
#include "framework/tables/TDGuideStep.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tables/TDWebFav.h"
#include "framework/tables/TDWebUrl.h"
#include "framework/tables/TableConfig.h"
#include "framework/tables/TableManager.h"
#include "framework/tasks/Task.h"

namespace VadevFramework {

void TableModule::Initialized() {
    // The language file is chosen here, and ReloadAll reuses this entry, so a reload alone does
    // not choose again.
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
    // Set before the handlers run, so that one added by a handler is called directly instead of
    // joining the queue.
    s_ReadFinished = true;
    // A handler may add another; that one runs at once.
    std::vector<std::function<void()>> handlers = std::move(s_Handlers);
    // A moved-from vector has unspecified contents; clearing makes it surely empty.
    s_Handlers.clear();
    for (auto& handler : handlers) handler();
}

}  // namespace VadevFramework
