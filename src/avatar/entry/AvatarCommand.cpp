/*
 * Reopens the editing group when the model says it was left for the home, and otherwise starts
 * from the loading screen.
 */
#include "avatar/entry/AvatarCommand.h"

#include "avatar/editor/flow/AvatarEditorFlow.h"
#include "framework/core/Container.h"
#include "shell/registry/ViewId.h"

namespace Nimbo {

AvatarCommand::AvatarCommand() : AvatarModel(VadevFramework::Container::Resolve<IAvatarModel>()) {}

void AvatarCommand::Execute() {
    // With no model resolved, the command also takes the loading path.
    if (AvatarModel && AvatarModel->IsEditHome()) {
        AvatarModel->SetIsFullBody(false);
        AvatarEditorFlow::EnterEditingGroup([model = AvatarModel] {
            model->SetIsEdit(true);
            model->SetIsSaveSucc(true);
        });
        return;
    }
    AvatarEditorFlow::EnterAlone(static_cast<int>(ViewId::AvatarLoadingView));
}

}  // namespace Nimbo
