/*
 * Leaves the current views for the recommend page; QuitAll has to come first, or it would quit the
 * page just entered.
 */
#include "media/video/CinemaCommand.h"

#include "shell/registry/ViewId.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void CinemaCommand::Execute() {
    VadevFramework::UIManager& views = VadevFramework::UIManager::Instance();
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::HomeRecommendView), VadevFramework::EnterOptions::PushStack);
}

}  // namespace Nimbo
