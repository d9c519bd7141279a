/*
 * Quits the open views first and only then enters the narration, because the reverse order would
 * quit the narration too.
 */
#include "settings/definition/DefinitionCommand.h"

#include "shell/registry/ViewId.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void DefinitionCommand::Execute() {
    auto& views = VadevFramework::UIManager::Instance();
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::DefinitionView), VadevFramework::EnterOptions::PushStack);
}

}  // namespace Nimbo
