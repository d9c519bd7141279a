/*
 * Hides every view and then enters either the four editing views as one group or a single view,
 * all through the shared UIManager.
 */
#include "avatar/editor/flow/AvatarEditorFlow.h"

#include "avatar/records/AvatarRecords.h"
#include "shell/registry/ViewId.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void AvatarEditorFlow::EnterEditingGroup(const std::function<void()>& flagChanges) {
    using VadevFramework::EnterOptions;
    auto& ui = VadevFramework::UIManager::Instance();
    ui.QuitAll();
    // Runs between the hiding and the first Enter, so no hide hook can overwrite these flags and
    // the show hooks already find them set.
    if (flagChanges) flagChanges();
    ui.Enter(static_cast<int>(ViewId::AvatarMyFigureView), EnterOptions::PushStack);
    ui.Enter(static_cast<int>(ViewId::AvatarFaceChooseMainView), EnterOptions::CombineStackTop);
    ui.Enter(static_cast<int>(ViewId::AvatarFaceChooseView), EnterOptions::CombineStackTop);
    ui.Enter(static_cast<int>(ViewId::AvatarStyleChooseView), EnterOptions::CombineStackTop);
}

void AvatarEditorFlow::EnterAlone(int viewId) {
    auto& ui = VadevFramework::UIManager::Instance();
    ui.QuitAll();
    ui.Enter(viewId, VadevFramework::EnterOptions::PushStack);
}

bool AvatarEditorFlow::HasSavedFigure(const IAvatarModel& model) {
    // No AvatarInfo at all counts as unsaved too.
    const auto info = model.AvatarInfo();
    return info && info->Id.has_value();
}

}  // namespace Nimbo
